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

# Ceiling diffuser pictures of the Diffusers page, one per model, seen from
# below: the face plate with its slots, vanes or cones and the air leaving
# it (blue), the model's code beneath. Each is drawn once at 600 x 450 and
# written at the two screen resolutions the page picks from: 240 x 180 for
# fewer than 120 pixels per inch ("_96"), 300 x 225 from 120 on ("_120").
plate_square() { # half size
    echo "fill '#f6f6f3' stroke '#6d7680' stroke-width 5 rectangle $(( 300 - $1 )),$(( 205 - $1 )) $(( 300 + $1 )),$(( 205 + $1 ))"
}
plate_round() { # radius
    echo "fill '#f6f6f3' stroke '#6d7680' stroke-width 5 circle 300,205 $(( 300 + $1 )),205"
}
rings() { # count, outer radius, inner radius
    awk -v n="$1" -v ro="$2" -v ri="$3" 'BEGIN {
        printf "fill none stroke \"#8a929a\" stroke-width 3 "
        for (i = 0; i < n; i++) {
            r = ro - i * (ro - ri) / (n > 1 ? n - 1 : 1)
            printf "circle 300,205 %d,205 ", 300 + r
        }
    }'
}
squares() { # count, outer half size, inner half size
    awk -v n="$1" -v ho="$2" -v hi="$3" 'BEGIN {
        printf "fill none stroke \"#8a929a\" stroke-width 3 "
        for (i = 0; i < n; i++) {
            h = ho - i * (ho - hi) / (n > 1 ? n - 1 : 1)
            printf "rectangle %d,%d %d,%d ", 300 - h, 205 - h, 300 + h, 205 + h
        }
        printf "line %d,%d %d,%d ", 300 - ho, 205 - ho, 300 - hi, 205 - hi
        printf "line %d,%d %d,%d ", 300 + ho, 205 - ho, 300 + hi, 205 - hi
        printf "line %d,%d %d,%d ", 300 - ho, 205 + ho, 300 - hi, 205 + hi
        printf "line %d,%d %d,%d ", 300 + ho, 205 + ho, 300 + hi, 205 + hi
    }'
}
# n slanted swirl slots between two radii, each turned by skew degrees.
slots() { # count, inner radius, outer radius, skew, width
    awk -v n="$1" -v r1="$2" -v r2="$3" -v skew="$4" -v w="$5" 'BEGIN {
        pi = atan2(0, -1)
        printf "fill none stroke \"#3c444c\" stroke-width %s stroke-linecap round ", w
        for (i = 0; i < n; i++) {
            a = 2 * pi * i / n
            b = a + skew * pi / 180
            printf "line %.1f,%.1f %.1f,%.1f ", 300 + r1 * cos(a), 205 + r1 * sin(a),
                300 + r2 * cos(b), 205 + r2 * sin(b)
        }
    }'
}
# Air leaving the face: n arrows from radius r outwards, turned by skew
# degrees for a swirl; the first one half a step past the right (a phase of
# 0 blows straight to the right).
air() { # count, radius, skew[, phase]
    awk -v n="$1" -v r="$2" -v skew="$3" -v phase="${4:-0.5}" 'BEGIN {
        pi = atan2(0, -1)
        printf "fill none stroke \"#1f7a94\" stroke-width 5 stroke-linecap round "
        for (i = 0; i < n; i++) {
            a = 2 * pi * (i + phase) / n
            b = a + skew * pi / 180
            x1 = 300 + r * cos(a); y1 = 205 + r * sin(a)
            x2 = 300 + (r + 36) * cos(b); y2 = 205 + (r + 36) * sin(b)
            d = atan2(y2 - y1, x2 - x1)
            printf "line %.1f,%.1f %.1f,%.1f ", x1, y1, x2, y2
            printf "line %.1f,%.1f %.1f,%.1f ", x2, y2, x2 - 16 * cos(d - 0.5), y2 - 16 * sin(d - 0.5)
            printf "line %.1f,%.1f %.1f,%.1f ", x2, y2, x2 - 16 * cos(d + 0.5), y2 - 16 * sin(d + 0.5)
        }
    }'
}
centre_disc() { # radius, colour
    echo "fill '$2' stroke '#6d7680' stroke-width 3 circle 300,205 $(( 300 + $1 )),205"
}
diffuser_picture() { # file base, caption, drawing
    convert -size 600x450 xc:'#e4e8eb' \
        -fill none -stroke '#d3d8dc' -strokewidth 2 \
        -draw "line 0,40 600,40 line 0,370 600,370 line 60,0 60,450 line 540,0 540,450" \
        -draw "$3" \
        -stroke none -fill '#0b2a4a' -font "$sans_bold" -pointsize 34 \
        -gravity south -annotate +0+14 "$2" \
        \( +clone -resize 300x225 -strip -quality 92 -write "$1_120.jpg" +delete \) \
        -resize 240x180 -strip -quality 92 "$1_96.jpg"
}
diffuser_picture Graphic15 'CQ-10' \
    "$(plate_square 140) $(squares 4 118 34) $(air 4 150 0 0)"
diffuser_picture Graphic14 'RX-10' \
    "$(plate_round 140) $(rings 4 118 34) $(centre_disc 20 '#d9dcdf') $(air 8 150 0)"
diffuser_picture Graphic10 'RX-20' \
    "$(plate_square 140) $(slots 24 50 122 28 6) $(centre_disc 34 '#d9dcdf') $(air 6 150 40)"
diffuser_picture Graphic35 'RX-20 CC' \
    "$(plate_square 140) $(rings 1 128 128) $(slots 20 62 118 32 7) $(centre_disc 46 '#c9cdd1') $(air 6 150 40)"
diffuser_picture Graphic33 'RX-30' \
    "$(plate_square 140) $(slots 32 40 82 24 5) $(slots 32 92 124 24 5) $(centre_disc 26 '#d9dcdf') $(air 8 150 40)"
diffuser_picture Graphic36 'RX-30 CC' \
    "$(plate_square 140) $(slots 28 58 88 26 5) $(slots 28 98 126 26 5) $(centre_disc 42 '#c9cdd1') $(air 8 150 40)"
diffuser_picture Graphic11 'RX-40' \
    "$(plate_round 140) $(slots 18 40 118 34 7) $(centre_disc 28 '#d9dcdf') $(air 6 150 40)"
diffuser_picture Graphic12 'RX-50' \
    "$(plate_square 140) $(slots 16 36 74 0 7) $(slots 32 84 126 0 5) $(centre_disc 22 '#d9dcdf') $(air 8 150 30)"
diffuser_picture Graphic13 'RX-60' \
    "$(plate_square 140) $(rings 1 132 132) $(slots 24 48 122 40 6) $(centre_disc 30 '#d9dcdf') $(air 6 150 45)"
diffuser_picture Graphic37 'RX-70 VAV' \
    "$(plate_square 140) $(slots 24 70 124 30 6) $(centre_disc 58 '#b9c4cc') $(rings 1 40 40) $(air 6 150 40)"

# The program's icon for the desktop's menus and file manager, in the
# hicolor sizes (icons/orx-SIZE.png): a wall slot and three supply jets
# curving into the room, on the splash's blue. Drawn once at 512 x 512 with
# strokes thick enough to survive 16 x 16, then scaled down.
icon_jet() { # a cubic Bezier x0 y0 x1 y1 x2 y2 x3 y3, as an open polyline
    awk -v x0="$1" -v y0="$2" -v x1="$3" -v y1="$4" -v x2="$5" -v y2="$6" -v x3="$7" -v y3="$8" 'BEGIN {
        printf "stroke-linejoin round stroke-linecap round polyline"
        for (i = 0; i <= 48; i++) {
            t = i / 48; u = 1 - t
            printf " %.1f,%.1f", u*u*u*x0 + 3*u*u*t*x1 + 3*u*t*t*x2 + t*t*t*x3,
                u*u*u*y0 + 3*u*u*t*y1 + 3*u*t*t*y2 + t*t*t*y3
        }
    }'
}
mkdir -p icons
convert -size 512x512 gradient:'#0e3558'-'#17708c' \
    -stroke none -fill '#e9f5f8' -draw "roundrectangle 64,92 112,268 14,14" \
    -fill none -strokewidth 34 \
    -stroke '#ffffff' -draw "$(icon_jet 150 124 270 114 370 150 446 236)" \
    -stroke '#bfe6ef' -draw "$(icon_jet 150 180 256 190 344 246 398 352)" \
    -stroke '#7fd3e6' -draw "$(icon_jet 150 236 226 262 286 336 300 446)" \
    \( -size 512x512 xc:none -fill white -stroke none -draw "roundrectangle 16,16 495,495 96,96" \) \
    -alpha off -compose CopyOpacity -composite \
    -strip PNG32:icons/orx-512.png
for size in 256 128 64 48 32 24 16; do
    convert icons/orx-512.png -filter Lanczos -resize "${size}x${size}" -strip "PNG32:icons/orx-$size.png"
done
