#!/bin/sh
# Builds the site and copies it to the web server.
set -eu
npm run build
rsync -az --delete dist/ deploy@web-1.example.net:/srv/www/
echo "deployed $(git rev-parse --short HEAD)"
