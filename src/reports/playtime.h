#pragma once

#include <QString>

// A playing time such as "0:12:34" in seconds. A text that reads as no time
// ("DNP", empty, a hand-edited file's leftovers) counts as zero.
int PlayTimeSeconds(const QString& playTime);
// Seconds as h:mm:ss, the hours without a leading zero.
QString PlayTimeText(int seconds);
