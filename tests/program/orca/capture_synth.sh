#!/bin/bash
# The synthesizer of the capture output module: speech-dispatcher's generic module runs it
# once per utterance. It logs the text as the synthesizer gets it (after the server's
# punctuation pass) and stays "speaking" as long as a voice at CPS characters a second
# would, so that priorities and cancels act as with a real voice. An utterance stopped
# early is killed: it has a start line and no end line.
#   capture_synth.sh LOG CPS TEXT
log=$1 cps=$2 text=$3
printf '%s start %s %s\n' "$(date +%s.%N)" "$$" "${text//$'\n'/ }" >>"$log"
ms=$((${#text} * 1000 / cps + 150))
sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
printf '%s end %s\n' "$(date +%s.%N)" "$$" >>"$log"
