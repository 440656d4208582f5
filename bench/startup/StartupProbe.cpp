// The program exactly as it starts, ending right after its first paint.
#include "app/Startup.h"
#include "bench/startup/FirstPaintExit.h"

int main(int argc, char** argv) {
  return sepic::RunProgram(argc, argv, [](QWidget&) { sepic::ExitAfterFirstPaint(); });
}
