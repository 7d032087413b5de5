#pragma once

#include <QFont>
#include <QPicture>

// The score sheet's named fonts and its two brace pictures. They only store
// faces and shapes for the drawing calls; nothing else of them is drawn.
struct ScoreSheetStyle {
    ScoreSheetStyle();

    QFont lblTitle;
    QFont lblCaption;
    QFont lblValue;
    QFont lblTeamName;
    QFont lblTeamScore;
    QFont lblCaptionSmall;
    QFont lblCaptionXSmall;
    QFont lblCaptionXXSmall;
    QFont lblValueXSmall;
    // lblValue in the proportional face, for the long texts (the game
    // information, the players' names), which the fixed-pitch face would
    // push onto two lines.
    QFont lblValueProportional;

    // Tall curly braces, about 3.3 times as high as wide, drawn as paths so
    // that a printed page keeps them sharp at any stretch.
    QPicture picLeftParen;
    QPicture picRightParen;
};
