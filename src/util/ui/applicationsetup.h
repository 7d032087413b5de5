#pragma once

class QApplication;

// What the program sets up once its application object exists: its name
// (the boxes' title), the Japanese face substitutions and Qt's Japanese
// texts. No display name is set: Qt would append it to every window's
// title, and each window carries its own caption exactly.
void SetUpApplication(QApplication& app);
