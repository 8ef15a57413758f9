#pragma once
#include <wx/panel.h>
#include <wx/sizer.h>

#include <functional>
#include <string>
#include <vector>

class DefinitionModel;

// What a definition panel asks of the window that holds it.
class DefinitionHost {
 public:
  virtual ~DefinitionHost() = default;
  // Writes the text into the window's description field.
  virtual void setDescription(const std::wstring& text) = 0;
  // A control changed: the accept button follows the panel's rule.
  virtual void definitionChanged() = 0;
};

// A handler definition panel: controls bound to the fields of a definition
// model, which does the context operations. Every change of a control writes
// its field and tells the host.
class defParameterBase : public wxPanel {
 public:
  defParameterBase(wxWindow* parent, DefinitionModel& model, DefinitionHost& host, wxSize size);

  // Sets every control from the model's fields.
  void loadControls();
  // Writes the text into the description field of the window.
  void setDescription(const std::wstring& text);

 protected:
  // Controls in rows of a two-column grid: a label and the control.
  void addText(const wxString& label, std::wstring& field);
  void addCheck(const wxString& label, bool& field);
  // A combo box storing the index of its choice; chosen(index) runs after the field is set.
  void addChoice(const wxString& label, const std::vector<const wchar_t*>& entries, int& field,
                 std::function<void(int)> chosen = {});
  // Radio buttons storing the value of the chosen one (values[i], or i when
  // values is empty); a value of none of them shows none chosen.
  std::vector<wxWindow*> addRadios(const std::vector<const wchar_t*>& labels, int& field,
                                   std::vector<int> values = {});
  // After the controls were set from their fields.
  virtual void controlsLoaded() {}
  void changed();

  DefinitionModel& model_;

 private:
  DefinitionHost& host_;
  wxFlexGridSizer* grid_;
  std::vector<std::function<void()>> loaders_;
};
