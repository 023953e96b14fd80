#pragma once
// The first screen of an installation: the destination folder, the three
// options, the licence and the notices about rights and existing copies. Its
// choices go into the process-wide InstallerState; whatever needs rights the
// process lacks restarts the installer elevated.
#include "ui/screen_base.h"

// The three ways to the destination.
enum DestinationChoice : int32_t {
    kDestinationProgramFiles = 1,
    kDestinationUserAppData = 2,
    kDestinationPicked = 3,
};

// The red notices above the choices; the introduction shows when neither
// copy notice does.
struct TitleNotices {
    bool notAdministrator = false;  // the installation is the user's own
    bool userTwoCopies = false;     // a user who has two installations
    bool adminTwoCopies = false;    // an administrator whose user keeps a copy
};

// The screen's fonts, licence link and colours, and which notices show: the
// screen and its look tests dress the template with this.
void DressTitleScreen(HWND dialog, const TitleNotices& notices);

class TitleScreen : public Screen<TitleScreen> {
public:
    explicit TitleScreen(MainWindow& owner);

    void OnInit(HWND dialog) override;
    void OnNext() override;
    void OnCommand(uint16_t id) override;

private:
    // Checks the radio button of the destination chosen last and focuses it.
    void RestoreDestinationRadio();
    // The check boxes as EnsureElevated's option bits.
    int32_t OptionBits() const;
    // EnsureElevated with the dialog disabled while the prompt is up.
    void ElevateForChoice();
    // Checks and enables both shell integration boxes, or clears and
    // disables them.
    void OfferIntegration(bool offered);
    void OnProgramFilesRadio();
    void OnUserAppDataRadio();
    void OnPickFolder();
    void OnIntegrationCheckBox(uint16_t id, bool& option);
    bool Checked(int id) const;
    void Check(int id, bool checked);
    void Enable(int id, bool enabled);

    int32_t destinationChoice_ = kDestinationProgramFiles;
    bool admin_ = false;
};
