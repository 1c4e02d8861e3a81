#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine prints the instructions to a CUPS queue:
# Ctrl+P on the Menu opens the print dialog with the queue chosen, OK sends
# one job, and the job holds every page of the instructions. Each page
# starts with the running header, the window's title, and from the second
# page on the page's number at its right; the pages hold the text from its
# first heading to its last line, each heading once and in order; then the
# game goes on on its Menu and Alt+F4 ends it.
#   print-to-cups.sh path/to/verbolandia-under-wine
# Wine reaches the printers through the CUPS client library, which asks
# the server CUPS_SERVER names: here a server of the test's own, started as
# the user who runs the test, with its configuration, socket and spool in
# the work folder. Its one queue is stopped, so the job it accepts stays in
# its spool as Wine's PostScript driver sent it, and no printer, filter or
# backend takes part.
source "$(dirname "$0")/../../app/e2e/session.sh"
here=$(dirname "$0")

# The headings of the instructions, in their order.
headings=("Introduction to VERBOLANDIA" "Definitions" "Description and Events" "Play Screen" "How to Play"
    "Fonts" "Sounds" "Minimum System Requirements")
last_line="Mouse and Keyboard"
title='Verbolandia, Spanish words for English speakers -- [0-9/]+ [0-9:]+ -- Version D615'

start_display 1280 800

cups=$work/cups
mkdir -p "$cups"/{etc,spool,tmp,cache,state,log}
{
    echo "ServerRoot $cups/etc"
    echo "RequestRoot $cups/spool"
    echo "TempDir $cups/tmp"
    echo "CacheDir $cups/cache"
    echo "StateDir $cups/state"
    echo "ServerBin /usr/lib/cups"
    echo "DataDir /usr/share/cups"
    echo "AccessLog $cups/log/access_log"
    echo "ErrorLog $cups/log/error_log"
    echo "PageLog $cups/log/page_log"
    # A server that is not root's runs everything as its own user, who must
    # be the one named here.
    if [ "$(id -u)" -ne 0 ]; then
        echo "User $(id -un)"
        echo "Group $(id -gn)"
        echo "SystemGroup $(id -gn)"
    fi
} >"$cups/etc/cups-files.conf"
cat >"$cups/etc/cupsd.conf" <<EOF
Listen $cups/cups.sock
Browsing No
WebInterface No
LogLevel info
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    AuthType None
    Order deny,allow
  </Limit>
</Policy>
EOF
export CUPS_SERVER=$cups/cups.sock
start_group cupsd cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf"
wait_until 150 eval 'lpstat -r >/dev/null 2>&1' || fail "the CUPS server did not start: $(cat "$cups/log/error_log" 2>/dev/null)"
# A raw queue with no printer behind it: made without -E it is stopped, and
# accepting it keeps every job it is sent. As the server's default it is the
# printer Wine's print dialog offers first.
queue=verbolandia-test
lpadmin -p "$queue" -v file:///dev/null -m raw 2>/dev/null || fail "lpadmin could not make the queue"
cupsaccept "$queue" || fail "the queue does not accept jobs"
lpadmin -d "$queue" || fail "the queue is not the default"

start_program
wait_for_menu view
read -r vx vy _ _ <<<"$view"
wait_for_focus
key ctrl+p
wait_until 150 eval '[ "$(windows)" -gt 1 ]' || fail "Ctrl+P opened no window"
dialog=$(xdotool search --onlyvisible --pid "$app" | grep -vx "$frame" | head -n1)
echo "print dialog: '$(xdotool getwindowname "$dialog")'"
# OK is the dialog's default button; the keys go to the dialog once it is
# the active window.
wait_until 100 eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$dialog" ]' ||
    fail "the print dialog never got the focus"
key Return
wait_until 150 eval '[ "$(windows)" -eq 1 ]' || fail "OK did not close the print dialog"

# Wine writes the whole job to a file of its own and hands it to the server
# at the end of the document: the job is there whole once its file ends.
job_file() { compgen -G "$cups/spool/d*-001" | head -n1; }
job_whole() { f=$(job_file) && [ -n "$f" ] && tail -c 200 "$f" | grep -aq '^%%EOF'; }
wait_until 300 job_whole || fail "the queue received no whole job: $(lpstat -o 2>&1)"
jobs=$(lpstat -o "$queue" | wc -l)
[ "$jobs" -eq 1 ] || fail "$jobs jobs in the queue, not one"
[ "$(compgen -G "$cups/spool/d*" | wc -l)" -eq 1 ] || fail "more than one document in the spool"
job=$(job_file)
head -c 20 "$job" | grep -aq '^%!PS-Adobe' || fail "the job is not PostScript"

ps2pdf "$job" "$work/job.pdf" || fail "the job is no PostScript document ghostscript can read"
pages=$(pdfinfo "$work/job.pdf" | sed -n 's/^Pages: *//p')
echo "the queue received one job of $pages pages ($(pdfinfo "$work/job.pdf" | sed -n 's/^Page size: *//p'))"
[ "$pages" -ge 2 ] || fail "the job has $pages pages: the instructions fill more than one sheet"

/usr/bin/python3 -B "$here/printed-lines.py" "$job" >"$work/lines.txt" || fail "the job's text could not be read"
[ "$(grep -c '^=== page ' "$work/lines.txt")" -eq "$pages" ] || fail "the job's text has not $pages pages"
# The lines of page N, the header first.
page_lines() { awk -v p="=== page $1" '$0 == p { on = 1; next } /^=== page / { on = 0 } on' "$work/lines.txt"; }
for ((p = 1; p <= pages; p++)); do
    header=$(page_lines "$p" | head -n1)
    if [ "$p" -eq 1 ]; then
        want="^$title\$"
    else
        want="^$title +$p\$"
    fi
    grep -Eq "$want" <<<"$header" || fail "page $p's first line is '$header', not the header with the title$(
        [ "$p" -gt 1 ] && echo " and the number $p")"
done
echo "ok: page 1 starts with the title, pages 2 to $pages with the title and their number: '$(page_lines 2 | head -n1)'"
[ "$(page_lines 1 | sed -n 2p)" = "${headings[0]}" ] || fail "page 1 does not start with '${headings[0]}'"
[ "$(page_lines "$pages" | tail -n1 | sed 's/^- *//')" = "$last_line" ] ||
    fail "the last page does not end with '$last_line'"
# Every heading once, in order, over all the pages: no page is missing,
# none is printed twice.
got=$(grep -vE "^(=== page |Verbolandia, Spanish words)" "$work/lines.txt" | grep -Fx -f <(printf '%s\n' "${headings[@]}"))
[ "$got" = "$(printf '%s\n' "${headings[@]}")" ] || fail "the headings printed are: $(tr '\n' '|' <<<"$got")"
echo "ok: the pages hold the text from '${headings[0]}' to '$last_line', each heading once and in order"

alive || fail "the program ended"
menu_shown() { shot && [ "$(pixel $((vx + 1)) $((vy + 1)))" = "$ivory" ]; }
wait_until 50 menu_shown || fail "the Menu screen is gone"
wait_for_focus_back
key alt+F4
wait_for_exit 10 status
[ "$status" -eq 0 ] || fail "exit status $status"
