#pragma once

#include <QWidget>
#include <functional>

#include "app/SepicApplication.h"

namespace sepic {

// What the program sets up once its application object exists: for a window in a
// language whose row in kLanguages names a locale, Qt's own translation for it (for
// Russian qtbase_ru.qm from Qt's translations directory, so
// standard buttons read as the rest of the window; without the file they stay
// English), the report's decimal
// separator from the user's locale, the hints' timing, the compiled-in resources and
// the window icon.
void PrepareApplication(SepicApplication& application);

// The program from start to end: the application object, PrepareApplication, Form1
// shown centred, the message loop. An exception that escapes these steps is shown in
// the error box. Always returns 0, the process's exit code.
// `onShown`, when set, is called once Form1 is shown (the start-up benchmark's hook).
int RunProgram(int& argc, char** argv, const std::function<void(QWidget&)>& onShown = {});

}  // namespace sepic
