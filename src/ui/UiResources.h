#pragma once

/// Registers the pictures and icons compiled into the ui library.
void tavroInitResources();
