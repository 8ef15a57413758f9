/*
 * Exception types of the object model. ZarnException and its ParserException subclass carry one
 * narrow message, built from wide or narrow text. VectorException keeps the wide original next to
 * a narrow copy. The pool and writer exceptions hold a narrow message as given. Each what() points
 * into a string member, valid while the exception lives.
 */
#pragma once
#include <exception>
#include <string>

// Exception classes of the object model; what() is the program's literal message.

class ZarnException : public std::exception {
 public:
  explicit ZarnException(const std::wstring& message);
  explicit ZarnException(const std::string& narrowMessage);
  const char* what() const noexcept override;

 private:
  // Left empty, this makes what() report the base class text.
  std::string buffer_;
};

// Composed reader error text (see the structure reader).
class ParserException : public ZarnException {
 public:
  using ZarnException::ZarnException;
};

class VectorException : public std::exception {
 public:
  explicit VectorException(const std::wstring& message);
  const char* what() const noexcept override;
  // The wide text, for callers that show it without conversion.
  const std::wstring& message() const { return message_; }

 private:
  std::wstring message_;
  std::string narrow_;
};

class StringPoolException : public std::exception {
 public:
  explicit StringPoolException(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class NETWriterException : public std::exception {
 public:
  explicit NETWriterException(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};
