#pragma once
#include <optional>
#include <string>

// count with a comma between groups of three digits: 993230 -> "993,230".
std::wstring groupedCount(long long count);

// "<what>: <done> of <total> <unit>", counts grouped ("Link clustering: 412,000
// of 993,229 merges").
std::wstring progressText(const std::wstring& what, long long done, long long total,
                          const std::wstring& unit);

// seconds as "m:ss", or "h:mm:ss" from an hour on.
std::wstring clockText(double seconds);

// One line of progress for a console or a status bar: the handler's
// description (when not empty) in brackets, the text, then, when known, the
// percentage done, the time elapsed and the estimated time left ("[links]
// Link clustering: 412,000 of 993,229 merges  41%  0:12 elapsed  0:17 left").
// The estimate assumes the rest goes as fast as what is done.
std::wstring progressLine(const std::wstring& description, const std::wstring& text,
                          std::optional<double> fraction, double elapsedSeconds);
