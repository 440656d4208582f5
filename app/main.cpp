#include "app/Startup.h"

int main(int argc, char** argv) {
  return sepic::RunProgram(argc, argv);
}
