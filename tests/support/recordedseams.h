#pragma once

#include "support/recordingerrorbox.h"
#include "support/recordingfiledialog.h"
#include "support/recordingmessagebox.h"
#include "support/recordingsoundsink.h"

// Every sound, error box, message box and file dialog recorded instead of
// played or shown for as long as the fixture holding this lives. A file
// dialog is cancelled unless the test gives an answer: no real one opens.
struct RecordedSeams
{
    RecordingSoundSink sounds;
    ScopedSoundSink soundScope{&sounds};
    RecordingErrorBox errors;
    ScopedErrorBoxSeam errorScope{&errors};
    RecordingMessageBox boxes;
    ScopedMessageBoxSeam boxScope{&boxes};
    RecordingFileDialog dialogs;
    ScopedFileDialogSeam dialogScope{&dialogs};
};
