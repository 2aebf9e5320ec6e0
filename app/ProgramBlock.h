// The program block: brings up the application, creates the main window and
// then the practice chooser, and runs the message loop until the end. Kept
// apart from main() so that tests run the very block the program runs.
#pragma once

void CorvelleProgramBlock();
