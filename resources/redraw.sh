#!/bin/sh
# Redraws every picture of the program from its source in this directory:
#   splash.py, about.py (with grains.py)  -> splash.ppm (450 x 314), about.ppm (118 x 129)
#   glyphs/*.svg                          -> glyphs/*.png, the command buttons' pictures
#   peskomer.svg                          -> peskomer.png, the 32 x 32 application icon
# The results are committed, so building the program needs none of this. Redrawing needs
# python3, rsvg-convert (Debian: librsvg2-bin), ImageMagick's convert (imagemagick) and the
# Liberation fonts (fonts-liberation2).
#
# Glyphs of 32 x 32 pixels are drawn without anti-aliasing and reduced to the classic
# 16-colour palette; transparency is kept as fully transparent or fully opaque.
set -eu
cd "$(dirname "$0")"

convert=/usr/bin/convert # ImageMagick itself, whatever else is first on PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# PNG without the time stamps that would change the file on every redraw.
png_options="-strip -define png:exclude-chunks=date,time"

# black, maroon, green, olive, navy, purple, teal, silver,
# grey, red, lime, yellow, blue, fuchsia, aqua, white
"$convert" -size 1x1 \
    xc:'#000000' xc:'#800000' xc:'#008000' xc:'#808000' \
    xc:'#000080' xc:'#800080' xc:'#008080' xc:'#C0C0C0' \
    xc:'#808080' xc:'#FF0000' xc:'#00FF00' xc:'#FFFF00' \
    xc:'#0000FF' xc:'#FF00FF' xc:'#00FFFF' xc:'#FFFFFF' +append "$work/palette.png"

# sixteen_colours SOURCE.svg OUTPUT.png [rsvg-convert options]
sixteen_colours() {
    source=$1
    output=$2
    shift 2
    rsvg-convert "$@" "$source" -o "$work/raw.png"
    # shellcheck disable=SC2086 # png_options is a list of options
    # colours: mapped to the nearest of the palette; alpha: either transparent or opaque, and
    # every transparent pixel the same colour, so that it takes one entry of the palette
    "$convert" "$work/raw.png" \( +clone -alpha extract -threshold 50% \) \
        \( -clone 0 -alpha off +dither -remap "$work/palette.png" \) -delete 0 +swap \
        -alpha off -compose copy_opacity -composite -background '#C0C0C0' -alpha background \
        $png_options PNG8:"$output"
    colours=$("$convert" "$output" -format %k info:)
    if [ "$colours" -gt 16 ]; then
        echo "$output: $colours colours, more than 16" >&2
        exit 1
    fi
}

# full_colour SOURCE.svg OUTPUT.png
full_colour() {
    rsvg-convert "$1" -o "$work/raw.png"
    # shellcheck disable=SC2086
    "$convert" "$work/raw.png" $png_options PNG32:"$2"
}

# The two pictures are drawn as JPEG, quality 92, and kept as the JPEG's decoded pixels in a
# binary PPM: the same pixels as Qt's JPEG plugin decodes (both use libjpeg), with nothing to
# decode at start-up.
# jpeg_pixels SCRIPT.py OUTPUT.ppm
jpeg_pixels() {
    python3 -B "$1" >"$work/picture.svg"
    rsvg-convert "$work/picture.svg" -o "$work/raw.png"
    "$convert" "$work/raw.png" -strip -sampling-factor 1x1 -quality 92 "$work/picture.jpg"
    "$convert" "$work/picture.jpg" -strip "$2"
}

for glyph in broom book calculator exit; do
    sixteen_colours "glyphs/$glyph.svg" "glyphs/$glyph.png"
done
sixteen_colours peskomer.svg peskomer.png --stylesheet crisp.css
for glyph in example inverse; do
    full_colour "glyphs/$glyph.svg" "glyphs/$glyph.png"
done
jpeg_pixels splash.py splash.ppm
jpeg_pixels about.py about.ppm

"$convert" splash.ppm about.ppm glyphs/*.png peskomer.png -format '%f %wx%h %k colours\n' info:
