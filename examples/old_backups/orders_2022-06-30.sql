-- dump of the orders database, 2022-06-30
CREATE TABLE orders (id INTEGER);
