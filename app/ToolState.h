#pragma once

class _mainForm;

// The state of a view command's tool in the main window's toolbars: a check
// tool's 0 or 1, a slider's position, the combo box's selection. False when
// the command has no such tool.
bool toolState(const _mainForm& form, int commandId, int* value);
