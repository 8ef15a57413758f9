#pragma once
#include <wx/dnd.h>

#include <functional>
#include <string>
#include <vector>

// Hands the paths of files dropped on a window to a function; the drop is
// taken when the function takes it.
class FileDrop : public wxFileDropTarget {
 public:
  using Taker = std::function<bool(wxPoint at, const std::vector<std::wstring>& paths)>;
  explicit FileDrop(Taker taker) : taker_(std::move(taker)) {}

  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override {
    std::vector<std::wstring> paths;
    for (const wxString& name : names) paths.push_back(name.ToStdWstring());
    return taker_(wxPoint(x, y), paths);
  }

 private:
  Taker taker_;
};
