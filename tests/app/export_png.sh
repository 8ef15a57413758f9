#!/usr/bin/env bash
# zarnex --export-png runs a plan and writes its first network view as a PNG
# of the size asked, then ends with status 0; a plan that cannot be opened,
# or one without a network view, ends with a reason and status 1.
source "$(dirname "$0")/gui.sh"
start_display
cd "$WORK"
printf '*Vertices 3\n1 "a" -5 0 0\n2 "b" 0 0 0\n3 "c" 5 0 0\n*Edges\n1 2\n2 3\n' >line.net
loader='<HANDLER INDEX="1" TYPE="17" DESCRIPTION="in"><CONTEXT><PATH><OBJECT TYPE="18" VALUE="line.net"/></PATH><TYPE><OBJECT TYPE="21" VALUE="1"/></TYPE></CONTEXT></HANDLER>'
echo "<XAP><HANDLERS>$loader<HANDLER INDEX=\"2\" TYPE=\"15\" DESCRIPTION=\"view\"/></HANDLERS><STREAMS><STREAM SOURCE_INDEX=\"1\" SOURCE_PIN=\"0\" SINK_INDEX=\"2\" SINK_PIN=\"0\"/></STREAMS></XAP>" >view.xap
echo "<XAP><HANDLERS>$loader</HANDLERS><STREAMS/></XAP>" >noview.xap

"$ZARNEX" --export-png "$WORK/view.png" --size 320x240 view.xap >"$WORK/out.log" 2>"$WORK/err.log" ||
  fail "the export ended with status $?"
[ "$(/usr/bin/identify -format '%wx%h' "$WORK/view.png")" = 320x240 ] || fail "not 320x240: $(/usr/bin/identify "$WORK/view.png")"
lit="$(/usr/bin/convert "$WORK/view.png" -fill black -opaque black -fill white +opaque black \
  -format '%[fx:int(mean*w*h)]' info:)"
[ "$lit" -gt 20 ] || fail "the picture is black ($lit lit pixels)"

for plan in missing.xap noview.xap; do
  status=0
  "$ZARNEX" --export-png "$WORK/none.png" "$plan" >"$WORK/out.log" 2>"$WORK/err.log" || status=$?
  [ "$status" -ne 0 ] || fail "$plan: exported with status 0"
  grep -q "^zarnex: .*$plan" "$WORK/err.log" || fail "$plan: no reason on standard error"
  [ ! -e "$WORK/none.png" ] || fail "$plan: a picture was written"
done
echo PASS
