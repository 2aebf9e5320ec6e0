// Private to platform/vcl: the Qt objects behind a form and the application
// object.
#pragma once

#include <QObject>
#include <QWidget>

#include "platform/vcl/Forms.h"

// The top-level window of a form: its close box and keys come back to the
// form, and the first restore of a program started minimised shows it.
struct TForm::Window : QWidget {
  explicit Window(TForm* f) : QWidget(nullptr, Qt::Window), form(f) {}

  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Enter and Escape press the stored default and cancel buttons; a focused
  // button takes Enter itself first.
  void keyPressEvent(QKeyEvent* event) override;

  TForm* form;
};

// Receives the posted quit request: whichever loop retrieves it sets the
// termination flag.
struct TApplication::Impl : QObject {
  explicit Impl(TApplication* a) : application(a) {}

  // Returns at once; the request waits in the event queue.
  void PostQuitRequest();
  bool event(QEvent* event) override;

  TApplication* application;
};
