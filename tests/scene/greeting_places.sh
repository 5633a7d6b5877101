# Which of the 35 glyph places of the greeting line hold ink, read from a screenshot of the 800 x 600 display window
# and written out for a line of text: '#' lit, '.' dark. (Sourced by the scripts that watch a greeting run.)

# places_lit SCREENSHOT: the glyphs stand in rows 541 to 562 from the top; place i starts at column 10.7 + 22.18 i
# and is about 20 columns wide.
places_lit() {
  "$convert_tool" "$1" -crop 800x22+0+541 +repage -colorspace Gray -scale '800x1!' -depth 8 txt:- |
    awk -F'[,:() ]+' 'NR > 1 { level[$1] = $3 }
      END { for (i = 0; i < 35; i++) { left = int(10.7 + 22.18 * i); sum = 0
              for (x = left + 3; x <= left + 17; x++) sum += level[x]
              printf "%s", (sum / 15 > 12 ? "#" : ".") }
            print "" }'
}

# places_of TEXT: the same for a line as written, centred in its 35 places as the program centres it.
places_of() {
  local text=$1 before=$(( (35 - ${#1}) / 2 ))
  local line
  line=$(printf "%${before}s%s%$((35 - before - ${#1}))s" "" "$text" "")
  echo "${line//[^ ]/#}" | tr ' ' '.'
}
