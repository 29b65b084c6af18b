"""Shrinks every JPEG in a folder to at most 1600 pixels on its long side."""
import sys
from pathlib import Path

from PIL import Image


def resize_all(folder: Path, limit: int = 1600) -> int:
    count = 0
    for photo in sorted(folder.glob("*.jpg")):
        with Image.open(photo) as image:
            image.thumbnail((limit, limit))
            image.save(photo.with_name(photo.stem + "_small.jpg"), quality=85)
        count += 1
    return count


if __name__ == "__main__":
    print(resize_all(Path(sys.argv[1])))
