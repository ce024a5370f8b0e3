#!/bin/sh
# Draws the program's artwork with ImageMagick: the splash picture, the
# two logo bitmaps of the Project Data page and the larger one of the
# printed report. The outputs are committed; run
# this again after changing it.
set -eu
cd "$(dirname "$0")"

sans=/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
sans_bold=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf

# Splash, 705 x 482: supply jets leaving a slot at the top left and spreading
# into the room, over a deep blue.
convert -size 705x482 gradient:'#0b2a4a'-'#14607a' \
    -fill none -stroke '#ffffff30' -strokewidth 2 \
    -draw "path 'M 40,70 C 220,64 420,90 690,210'" \
    -draw "path 'M 40,78 C 230,84 420,130 690,270'" \
    -draw "path 'M 40,86 C 220,110 400,180 640,400'" \
    -draw "path 'M 40,94 C 200,140 330,250 470,470'" \
    -stroke '#7fd3e650' -strokewidth 4 \
    -draw "path 'M 40,82 C 230,90 430,120 700,240'" \
    -stroke none -fill '#e9f5f8' -draw "rectangle 28,60 40,100" \
    -fill '#ffffff' -font "$sans_bold" -pointsize 54 -annotate +60+300 'Tevaro Orx 5.6' \
    -fill '#cfe8ef' -font "$sans" -pointsize 24 -annotate +62+340 'Air Distribution Design Program' \
    -fill '#9cc7d4' -pointsize 15 -annotate +62+372 'Jets, velocities, pressure drop and sound of supply air terminals' \
    -fill '#ffffff' -font "$sans_bold" -pointsize 22 -gravity southeast -annotate +28+22 'halvik' \
    -strip splash.png

# Logo: the maker's word beside three air streams, on white, as a 24-bit BMP.
logo() {
    w=$1 h=$2 out=$3
    x0=$(( h / 10 )) x1=$(( h * 4 / 5 ))
    stream() { # y at the slot, y at the end
        echo "path 'M $x0,$1 C $(( x0 + h / 3 )),$(( $1 - h / 10 )) $(( x1 - h / 4 )),$(( $2 - h / 12 )) $x1,$2'"
    }
    convert -size "${w}x${h}" xc:white \
        -fill none -stroke '#1f7a94' -strokewidth "$(awk "BEGIN { print $h / 30 }")" \
        -draw "$(stream $(( h * 7 / 20 )) $(( h * 9 / 20 )))" \
        -draw "$(stream $(( h / 2 )) $(( h * 12 / 20 )))" \
        -draw "$(stream $(( h * 13 / 20 )) $(( h * 15 / 20 )))" \
        -stroke none -fill '#0b2a4a' -font "$sans_bold" -pointsize "$(( h * 2 / 5 ))" \
        -gravity west -annotate "+$(( h * 9 / 10 ))+0" 'halvik' \
        -type TrueColor -strip "BMP3:$out"
}
logo 135 59 'halvik 135x59.bmp'
logo 166 72 'halvik 166x72.bmp'
logo 600 262 'halvik logo.bmp'
