#pragma once

/// Registers the pictures and icons compiled into the ui library.
void tavroInitResources();

/// The settings of tavroPrepareApplication that a run without widgets needs,
/// right after its QCoreApplication exists: the number formats, the
/// program's name and Qt's own texts (file errors among them) in Brazilian
/// Portuguese.
void tavroPrepareCore();

/// Process-wide settings every run of the ui needs, right after the
/// QApplication exists: the C library's number format back to "C" (Qt takes
/// it from the environment, the core writes its own texts), a decimal comma
/// and thousands point for Qt's number widgets whatever LANG or LC_ALL say,
/// the compiled-in resources, the program's name, desktop entry and icon, and
/// Qt's own texts (its file dialogs and their questions) in Brazilian
/// Portuguese whatever the machine's language.
void tavroPrepareApplication();
