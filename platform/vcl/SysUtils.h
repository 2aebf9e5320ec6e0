// Text and the exception classes that the application and the platform share.
#pragma once

#include <exception>
#include <string>
#include <utility>

// 8-bit text in the ANSI code page, which is UTF-8 on this platform.
using AnsiString = std::string;

// Base of every failure the system raises: a message and a class name, which
// the default exception handler and the start-up failure box show.
class Exception : public std::exception {
 public:
  explicit Exception(AnsiString message) : message_(std::move(message)) {}

  const AnsiString& Message() const noexcept { return message_; }
  void SetMessage(AnsiString message) { message_ = std::move(message); }
  virtual AnsiString ClassName() const { return "Exception"; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  AnsiString message_;
};

// Declares an exception class that only differs from its base by its name.
#define CORVELLE_EXCEPTION_CLASS(Name, Base)                \
  class Name : public Base {                                \
   public:                                                  \
    using Base::Base;                                       \
    AnsiString ClassName() const override { return #Name; } \
  }

// The silent exception: the default handler drops it without a box.
CORVELLE_EXCEPTION_CLASS(EAbort, Exception);
CORVELLE_EXCEPTION_CLASS(EOutOfResources, Exception);
CORVELLE_EXCEPTION_CLASS(EStreamError, Exception);
CORVELLE_EXCEPTION_CLASS(EFilerError, EStreamError);
CORVELLE_EXCEPTION_CLASS(EReadError, EFilerError);
CORVELLE_EXCEPTION_CLASS(EDatabaseError, Exception);
CORVELLE_EXCEPTION_CLASS(ERegistryException, Exception);

// Letters a to z turned to A to Z; every other byte stays (locale-free).
AnsiString UpperCase(const AnsiString& text);
// Equal but for the letter case of a to z.
bool SameText(const AnsiString& a, const AnsiString& b);
