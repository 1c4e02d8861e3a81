# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Reading the last screenshot: pixels, digests of parts of it, and the runs
# of one colour down a column or along a row. The display file takes the
# screenshot (shot), always into $work/shot.png. Sourced by session.sh, which
# names the variables it relies on ($work, $screen_width, $screen_height).
# Each function here is a query: it prints its answer and ends no test.


# The colours the tests look for, as "r,g,b".
ivory=248,244,202
black=0,0,0
red=255,0,0

# pixel X Y: "r,g,b" of the last screenshot at screen coordinates.
pixel() {
    convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 \
        | sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# crop_hash X Y W H: a digest of that part of the last screenshot.
crop_hash() {
    convert "$work/shot.png" -crop "${3}x${4}+$1+$2" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# colour_rows COLOUR X TOP COUNT: the rows, counted from TOP, of the COUNT
# rows of column X from TOP down where the last screenshot is COLOUR.
colour_rows() {
    local r g b
    IFS=, read -r r g b <<<"$1"
    convert "$work/shot.png" -crop "1x$4+$2+$3" +repage -depth 8 txt:- \
        | awk -F'[,: ()]+' -v r="$r" -v g="$g" -v b="$b" '/^[0-9]/ && $3 == r && $4 == g && $5 == b { print $2 }'
}

# column_runs X / row_runs Y: "first last r,g,b" for each run of one colour
# down column X or along row Y of the last screenshot.
column_runs() { convert "$work/shot.png" -crop "1x$screen_height+$1+0" +repage -depth 8 txt:- | colour_runs; }
row_runs() { convert "$work/shot.png" -crop "${screen_width}x1+0+$1" +repage -depth 8 txt:- | colour_runs; }
colour_runs() {
    awk -F'[,: ()]+' '/^[0-9]/ {
            at = ($1 == 0 ? $2 : $1); c = $3 "," $4 "," $5
            if (c != colour) { if (colour != "") print first, last, colour; first = at; colour = c }
            last = at
        }
        END { if (colour != "") print first, last, colour }'
}

# differing_pixels A B: how many pixels of image A differ from those of B
# (ImageMagick's absolute error count). ImageMagick 6 prints the count alone,
# as 773 or, once large, 1.2e+06; ImageMagick 7 prints it with a fraction
# and the share of the picture, 773.199 (0.00597046). Both are read as the
# whole number before any fraction; for anything else, what compare said is
# printed on stderr and the status is 1.
differing_pixels() {
    local out
    out=$(compare -metric AE "$1" "$2" null: 2>&1) || true
    awk '$1 ~ /^[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?$/ { printf "%d\n", $1; ok = 1; exit } END { exit !ok }' \
        <<<"$out" || { echo "compare -metric AE $1 $2: $out" >&2; return 1; }
}
