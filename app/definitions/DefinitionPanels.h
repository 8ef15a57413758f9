#pragma once
#include "app/definitions/defParameterBase.h"
#include "framework/definitions/DefinitionPanel.h"

// The panel of a definition model (made by createDefinitionModel for the same
// kind); with editable false the panel is shown disabled.
defParameterBase* createDefinitionPanel(DefinitionPanel kind, wxWindow* parent, DefinitionModel& model,
                                        DefinitionHost& host, bool editable);
