#pragma once

// Maps the Windows Japanese face names the layouts ask for onto the IPA
// fonts this platform has; fontconfig does not do it by itself.
void RegisterFontSubstitutions();
