/*
 * Constructs the wx panel with any id and the caller's window style.
 */
#include "app/ContextPanel.h"

ContextPanel::ContextPanel(wxWindow* parent, long style)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style) {}
