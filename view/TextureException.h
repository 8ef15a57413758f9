#pragma once
#include <exception>
#include <string>

// A texture file that cannot be read: what() says why, path() names the file
// (empty for a decoder given bytes).
class TextureException : public std::exception {
 public:
  TextureException(std::string message, std::wstring path = {})
      : message_(std::move(message)), path_(std::move(path)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::wstring& path() const { return path_; }

 private:
  std::string message_;
  std::wstring path_;
};
