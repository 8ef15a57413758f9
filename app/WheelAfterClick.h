#pragma once

class wxWindow;

// Makes a value control (slider, spinner) take the mouse wheel only after the
// user clicked it, as GTK and Qt applications do: until then the wheel
// scrolls the nearest scrolled window around it, so that scrolling a pane
// over its controls changes no value. Leaving the control (focus lost) ends
// the click.
void wheelAfterClick(wxWindow& control);
