#pragma once

#include <QString>

#include <mutex>

class QWidget;

// The main controller. Its set-up checks and the operations of the login and
// the working day are defined beside the subsystems they belong to.
class TValidate
{
public:
    TValidate();
    ~TValidate();
    TValidate(const TValidate &) = delete;
    TValidate &operator=(const TValidate &) = delete;

    // The program folder's Log folder.
    static QString GetLogDirectory();
    // The program folder's SQLError folder, where the failed-statement journal lies.
    static QString GetQuerySQLErrorDirectory();

    // Gives the window (or, without one, the application) the custom icon
    // Lib/Images/imgMainIcon.ico when that file exists; true when it does.
    static bool SetWindowCustomImages(QWidget *window);

    // Guards the audio-playback flag.
    std::mutex crsPlayAudio;
    // Guards the hang-up flag of the telephony.
    std::mutex crsInHangupProcess;
};

// The one main controller, from start-up to the end sequence.
extern TValidate *Validate;
