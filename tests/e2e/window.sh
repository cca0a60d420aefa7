# The main window of the end-to-end suites: where its controls are, and what it shows.
# Sourced by lib.sh.
# ---- The main window's controls -----------------------------------------------------------

# Each control's rectangle in the main window's own pixels: left, top, width, height. The
# window is laid out in twips, 15 to a pixel, each value rounded on its own as the program
# does; a control inside a frame adds the frame's left and top. The comment gives the twips.
declare -A CONTROL=(
    [Option1]="24 24 284 25"       # Frame4 120,120 + 240,240 4260x375
    [Option2]="23 47 265 25"       # Frame4 + 225,585 3975x375
    [Text2]="288 48 223 23"        # Frame4 + 4200,600 3340x345
    [Text1]="24 107 488 23"        # Frame3 120,1310 + 240,300 7320x345
    [Option6]="24 171 153 17"      # Frame2 120,2260 + 240,300 2295x255
    [Option3]="24 194 340 17"      # Frame2 + 240,650 5100x255
    [Text3]="352 192 84 23"        # Frame2 + 5160,620 1260x345
    [Option4]="24 218 340 17"      # Frame2 + 240,1000 5100x255
    [Text4]="352 216 84 23"        # Frame2 + 5160,970 1260x345
    [Option5]="24 241 324 15"      # Frame2 + 240,1350 4860x225
    [Combo2]="72 238 81 23"        # Frame2 + 960,1310 1215x345
    [Combo3]="264 238 81 23"       # Frame2 + 3840,1310 1215x345; may sit a few px right, past its caption
    [Check1]="24 264 217 17"       # Frame2 + 240,1700 3255x255
    [PushButton1]="8 302 520 27"   # 120,4530 7800x405
    [ListView1]="536 9 520 160"    # 8040,135 7800x2400
    [Combo1]="552 193 489 23"      # Frame1 8040,2595 + 240,300 7335x345
    [PushButton2]="536 233 256 27" # 8040,3495 3840x405
    [PushButton3]="800 233 256 27" # 12000,3495 3840x405
    [PushButton5]="536 267 256 27" # 8040,4005 3840x405
    [PushButton4]="800 267 256 27" # 12000,4005 3840x405
    [ProgressBar1]="536 302 520 27" # 8040,4530 7800x405
)

# Prints the point where a control takes a click: its centre, but for option buttons and the
# check box, which answer only on their mark and caption, a point on the mark.
control_point() {
    local x y w h
    read -r x y w h <<<"${CONTROL[$1]:?no control named $1}"
    case $1 in
        Option* | Check*) echo "$((x + 8)) $((y + h / 2))" ;;
        *) echo "$((x + w / 2)) $((y + h / 2))" ;;
    esac
}

# click_control WINDOW NAME
click_control() {
    local x y
    read -r x y <<<"$(control_point "$2")"
    click_in "$1" "$x" "$y"
}

# Replaces the text of a text box: fill_field WINDOW Text1 250
fill_field() {
    click_control "$1" "$2"
    press_in "$1" ctrl+a BackSpace
    [ -z "$3" ] || type_in "$1" "$3"
}

# Picks item $3 (counted from 0) of a combo box from its drop-down list, as a user does.
choose_item() {
    local main=$1 combo=$2 index=$3
    click_control "$main" "$combo"
    wait_for 10 list_open || fail "the list of $combo did not open"
    local keys=(Home)
    for _ in $(seq 1 "$index"); do keys+=(Down); done
    xdotool key "${keys[@]}" Return
    wait_for 10 eval '! list_open' || fail "the list of $combo stayed open"
}

# A combo box's drop-down list is a window of its own.
list_open() {
    [ -n "$(boxes_titled '')" ]
}

# Results list rows. Their height comes from the font, so these are measured, not designed:
# the tick box of visible row N (from 1) sits at x 546, y 35 + 14 * (N - 1).
tick_row() {
    click_in "$1" 546 $((35 + 14 * ($2 - 1)))
}

# ---- What the window shows ----------------------------------------------------------------

# Saves a picture of the main window for the readers below.
SNAP="$E2E_TMP/snap.png"
snap() {
    import -window "$1" "$SNAP"
}

# The picture of one control in the last snap, as a checksum.
snap_hash() {
    local x y w h
    read -r x y w h <<<"${CONTROL[$1]}"
    convert "$SNAP" -crop "${w}x${h}+${x}+${y}" +repage rgb:- | md5sum | cut -d' ' -f1
}

# The width in pixels of the dark writing on a button in the last snap: about 30 for "Stop",
# about 115 for "Start Generating".
caption_width() {
    local x y w h
    read -r x y w h <<<"${CONTROL[$1]}"
    convert "$SNAP" -crop "$((w - 20))x$((h - 8))+$((x + 10))+$((y + 4))" +repage \
        -threshold 50% -trim info:- 2>/dev/null | awk '{split($3, s, "x"); print s[1]}'
}

# Whether the progress bar in the last snap is filled at $1 percent of its length.
bar_filled_at() {
    local x y w h red
    read -r x y w h <<<"${CONTROL[ProgressBar1]}"
    red=$(convert "$SNAP" -crop "1x1+$((x + 3 + (w - 6) * $1 / 100))+$((y + h / 2))" +repage \
        -format '%[fx:int(255*r)]' info:-)
    [ "$red" -lt 150 ]
}

# Whether the last snap shows the window at rest: "Start Generating" and an empty bar.
at_rest() {
    [ "$(caption_width PushButton1)" -gt 90 ] && ! bar_filled_at 1
}

# Clicks "Start Generating" and waits until the run has ended and the list has changed.
run_words() {
    local main=$1 before
    snap "$main"
    before=$(snap_hash ListView1)
    click_control "$main" PushButton1
    for _ in $(seq 1 300); do
        snap "$main"
        if at_rest && [ "$(snap_hash ListView1)" != "$before" ]; then return 0; fi
        sleep 0.1
    done
    fail "the run did not end with a changed list within 30 s"
}
