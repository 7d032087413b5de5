#pragma once

#include <QString>

class Game;

// A playing time ("0:12:34") in seconds; a text that reads as no time
// ("DNP", empty, malformed, signed) counts as zero.
int PlayTimeSeconds(const QString& playTime);
// Seconds as a playing time: hours unpadded, minutes and seconds two digits.
QString PlayTimeText(qint64 seconds);
// A playing time moved by delta seconds, never below zero. A player on court
// whose time reads as no time counts from zero, so the clock never stops on it.
QString MovedPlayTime(const QString& playTime, int delta);
// Moves the playing time of the ten players on court by delta seconds.
void MoveOnCourtPlayingTime(const Game& game, int delta);
