#pragma once
// The program's own settings, kept from one run of the window to the next
// (QSettings, in the user's configuration folder): what belongs to the
// user's way of working rather than to a project, so that the 448-byte
// project file has no place for it. Today the air the prediction travels
// through. Runs of the command line do not read them: a batch gives the
// same result on every machine, and the options say what differs.

#include "form/MainForm.h"

namespace tavro::ui {

/// Where the settings are kept in their file.
inline constexpr const char* kChaveTemperatura = "ar/temperatura";
inline constexpr const char* kChaveUmidade = "ar/umidade";

/// Puts the stored settings into the form's fields (a missing or unreadable
/// value leaves the field's default) and stores every change of those fields
/// from then on, for as long as the form lives.
void KeepProgramSettings(MainForm& form);

} // namespace tavro::ui
