#!/usr/bin/env bash
# Draws the pictures in data/images with ImageMagick. They are checked in; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")/data/images"

navy='#1f3a5f' blue='#2d73be' green='#289150' amber='#d7870a' red='#c43c34' grey='#b4bcc6'

# tile NAME COLOUR SHAPES: a white sign on a square of 48 pixels.
tile() {
    convert -size 384x384 "xc:$2" -fill none -stroke white \
        -draw "scale 8,8 stroke-width 4 stroke-linecap round stroke-linejoin round $3" \
        -resize 48x48 +dither -colors 16 -type Palette -compress none "BMP3:$1.bmp"
}

# tiles NAME COLOUR SHAPES: the same with its "_dis" variant, for a key that can be disabled.
tiles() {
    tile "$@"
    tile "$1_dis" "$grey" "$3"
}

# The box control asks for these by name.
convert -size 20x308 "gradient:$navy-$blue" -rotate 270 -strip -quality 90 Titelbar.jpg
convert -size 20x308 "gradient:#1f4a50-#008080" -rotate 270 -strip -quality 90 Titelbar_HMI.jpg
tile OK "$green" "path 'M12 25 L21 34 L36 15'"
tile No "$red" "path 'M14 14 L34 34 M34 14 L14 34'"
tiles Retry "$blue" "path 'M35 27 A11.5 11.5 0 1 1 33 17 M35 10 L35 19 L26 19'"
tile Ignore "$amber" "path 'M13 14 L23 24 L13 34 M26 14 L36 24 L26 34'"

tile Add "$blue" "path 'M24 12 L24 36 M12 24 L36 24'"
tile Back "$navy" "path 'M36 24 L13 24 M22 14 L12 24 L22 34'"
tiles Down "$blue" "path 'M13 19 L24 30 L35 19'"
tile Edit "$blue" "stroke-width 3 path 'M12 36 L14 28 L30 12 L36 18 L20 34 Z M26 16 L32 22'"
tile Exit "$red" "path 'M16 16 A12 12 0 1 0 32 16 M24 10 L24 24'"
tile Job "$blue" \
    "stroke-width 3 path 'M13 10 L35 10 L35 38 L13 38 Z M19 18 L29 18 M19 24 L29 24 M19 30 L25 30'"
tile Language "$blue" "stroke-width 2.5 circle 24,24 24,10 ellipse 24,24 6,14 0,360 path 'M10 24 L38 24'"
tile Measure "$blue" \
    "stroke-width 3 path 'M9 17 L39 17 L39 31 L9 31 Z M17 17 L17 23 M24 17 L24 25 M31 17 L31 23'"
tiles Start "$green" "fill white path 'M18 14 L34 24 L18 34 Z'"
tiles Stop "$red" "fill white path 'M16 16 L32 16 L32 32 L16 32 Z'"
tile Tools "$blue" "stroke-width 3 path 'M15 10 L33 10 L30 18 L18 18 Z M20 18 L20 35 L24 39 L28 35 L28 18'
    path 'M20 27 L28 23 M20 34 L28 30'"
tiles Up "$blue" "path 'M13 29 L24 18 L35 29'"
tile View "$blue" "stroke-width 3 path 'M10 13 L38 13 L38 35 L10 35 Z M10 20 L38 20 M30 20 L30 35'"
