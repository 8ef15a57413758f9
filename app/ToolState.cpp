/*
 * Reads a command's tool state. A slider or combo box control carrying the command's id comes
 * first; otherwise the value is a check tool's toggle.
 */
#include "app/ToolState.h"

#include <wx/aui/auibar.h>
#include <wx/combobox.h>
#include <wx/slider.h>

#include "app/_mainForm.h"

bool toolState(const _mainForm& form, int commandId, int* value) {
  wxAuiToolBar* bar = form.toolBarOf(commandId);
  if (!bar) return false;
  for (wxWindow* child : bar->GetChildren()) {
    if (child->GetId() != commandId) continue;
    if (auto* slider = dynamic_cast<wxSlider*>(child)) {
      *value = slider->GetValue();
      return true;
    }
    if (auto* combo = dynamic_cast<wxComboBox*>(child)) {
      *value = combo->GetSelection();
      return true;
    }
  }
  const wxAuiToolBarItem* tool = bar->FindTool(commandId);
  // Normal and radio tools give no value, and neither does an id without a tool.
  if (!tool || tool->GetKind() != wxITEM_CHECK) return false;
  *value = bar->GetToolToggled(commandId);
  return true;
}
