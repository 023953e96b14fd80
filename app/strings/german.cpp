// German.
#include <iterator>

#include "app/string_tables.h"

namespace {

const StringPair kStrings[] = {
    {L"APPLICATION_NAME", L"Zanvo Archiver"},
    {L"ABORT_CONFIRMATION", L"Möchten Sie die Installation von Zanvo Archiver wirklich beenden?"},
    {L"IDC_BUTTON_NEXT", L"Installieren >"},
    {L"IDC_FIRST_SCREEN_TEXT", L"Die einfachste und bequemste Software zum Öffnen und Erstellen von Archiven"},
    {L"IDC_LICENSE_CHOICE_DESCRIPTION", L"Mit „Installieren“ akzeptieren Sie die"},
    {L"IDC_SHOW_LICENSE_LINK", L" Lizenzvereinbarung"},
    {L"IDC_RADIOCHOOSE", L"Anderen Ordner wählen..."},
    {L"IDC_CHECK_EXTENSIONS", L"„Entpacken“ und „Archiv erstellen“ ins Explorer-Kontextmenü einfügen"},
    {L"IDC_CHECK_ASSOCIATIONS", L"Dateizuordnungen ändern und Archive mit Zanvo öffnen"},
    {L"IDC_CHECK_STATS", L"Statistikdaten senden, um Zanvo zu verbessern"},
    {L"IDC_STATIC_RED_USERNADMIN", L"Ihr Benutzerkonto hat keine Rechte zum Installieren neuer Software."},
    {L"IDC_STATIC_RED_USERNADMIN2",
     L"Installieren Sie Zanvo besser als „Administrator“, sonst läuft es eventuell nicht richtig."},
    {L"IDC_STATIC_RED_2COPY_0",
     L"Zanvo Archiver ist zweimal installiert. Zwei getrennte Installationen werden nicht empfohlen."},
    {L"IDC_STATIC_RED_2COPY_1",
     L"Daher wird die lokale Installation Ihres Benutzers entfernt und die Installation für alle Benutzer "
     L"aktualisiert."},
    {L"IDC_STATIC_RED_LOCAL_INST_0",
     L"Nur Ihre lokale Installation wird aktualisiert. Zwei getrennte Installationen werden nicht empfohlen."},
    {L"IDC_STATIC_RED_LOCAL_INST_1",
     L"Bitten Sie Ihren Administrator, nur eine Installation für alle Benutzer in „Programme“ zu behalten."},
    {L"IDC_STATIC_SETUP_WIZ_0", L"Dieser Assistent führt Sie durch die Installation von Zanvo Archiver."},
    {L"IDC_STATIC_SETUP_WIZ_1",
     L"Sie können Zielordner, Integration und Zuordnungen ändern. Manche Optionen erfordern Administratorrechte; "
     L"ohne sie können Sie Zanvo mit Ihrem Benutzerkonto installieren."},
    {L"IDC_BROWSE_DIALOG_CAPTION", L"Bitte wählen Sie den Zielordner für Zanvo Archiver..."},
    {L"IDC_TEXT_SCREEN_HEADER_LICENSE", L"Lizenzvereinbarung"},
    {L"IDC_BUTTON_CANCEL", L"&Abbrechen"},
    {L"IDC_EDIT_LICENSE",
     L"Copyright (c) 2026 Kelvarion Ltd\r\n"
     L"Alle Rechte vorbehalten.\r\n"
     L"\r\n"
     L"Die Weitergabe und Verwendung in Quell- und Binärform, mit oder ohne Änderungen, ist unter folgenden "
     L"Bedingungen zulässig:\r\n"
     L"\r\n"
     L"1. Bei der Weitergabe des Quellcodes müssen der obige Urheberrechtsvermerk, diese Liste der Bedingungen und "
     L"der folgende Haftungsausschluss erhalten bleiben.\r\n"
     L"\r\n"
     L"2. Bei der Weitergabe in Binärform müssen der obige Urheberrechtsvermerk, diese Liste der Bedingungen und "
     L"der folgende Haftungsausschluss in der Dokumentation und/oder anderen mit der Weitergabe gelieferten "
     L"Materialien wiedergegeben werden.\r\n"
     L"\r\n"
     L"DIESE SOFTWARE WIRD VON DEN URHEBERRECHTSINHABERN UND MITWIRKENDEN „WIE BESEHEN“ ZUR VERFÜGUNG GESTELLT; "
     L"JEGLICHE AUSDRÜCKLICHE ODER STILLSCHWEIGENDE GEWÄHRLEISTUNG, EINSCHLIESSLICH, ABER NICHT BESCHRÄNKT AUF DIE "
     L"STILLSCHWEIGENDE GEWÄHRLEISTUNG DER MARKTGÄNGIGKEIT UND DER EIGNUNG FÜR EINEN BESTIMMTEN ZWECK, WIRD "
     L"AUSGESCHLOSSEN. IN KEINEM FALL HAFTEN DIE URHEBERRECHTSINHABER ODER MITWIRKENDEN FÜR DIREKTE, INDIREKTE, "
     L"ZUFÄLLIGE, BESONDERE, EXEMPLARISCHE ODER FOLGESCHÄDEN (EINSCHLIESSLICH, ABER NICHT BESCHRÄNKT AUF DIE "
     L"BESCHAFFUNG VON ERSATZWAREN ODER -DIENSTLEISTUNGEN, NUTZUNGS-, DATEN- ODER GEWINNVERLUSTE ODER "
     L"BETRIEBSUNTERBRECHUNGEN), WIE AUCH IMMER SIE VERURSACHT WURDEN UND AUF WELCHER HAFTUNGSGRUNDLAGE AUCH "
     L"IMMER, OB AUS VERTRAG, VERSCHULDENSUNABHÄNGIGER HAFTUNG ODER UNERLAUBTER HANDLUNG (EINSCHLIESSLICH "
     L"FAHRLÄSSIGKEIT ODER ANDERWEITIG), DIE IN IRGENDEINER WEISE AUS DER NUTZUNG DIESER SOFTWARE ENTSTEHEN, "
     L"SELBST WENN AUF DIE MÖGLICHKEIT SOLCHER SCHÄDEN HINGEWIESEN WURDE."},
    {L"IDC_BUTTON_BACKGROUND", L"Hintergrund"},
    {L"IDC_BUTTON_FINISH", L"&Fertig stellen"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS",
     L"Der Computer muss neu gestartet werden, um die Installation von Zanvo Archiver abzuschließen. Jetzt neu "
     L"starten?"},
    {L"IDC_RADIO_REBOOT_NOW", L"Jetzt neu starten"},
    {L"IDC_RADIO_REBOOT_LATER", L"Ich starte den Computer später selbst neu"},
    {L"IDC_TEXT_UNINSTALL_CAPTION", L"Zanvo Archiver deinstallieren"},
    {L"IDC_TEXT_UNINSTALL_ACTION",
     L"Schade, dass Zanvo nicht das Richtige war. Mit „Deinstallieren“ entfernen Sie Zanvo Archiver vom Computer."},
    {L"IDC_BUTTON_UNINSTALL", L"Deinstallieren"},
    {L"IDC_CB_LEAVE_MESSAGE", L"Nachricht hinterlassen"},
    {L"IDC_TEXT_UNINSTALLED_ACTION", L"Zanvo Archiver wurde erfolgreich deinstalliert."},
    {L"IDC_BUTTON_UNINSTALL2", L"OK"},
    {L"IDC_STATIC_RED_USERNADMIN_U", L"Ihr Benutzerkonto hat keine Rechte zum Deinstallieren dieser Software."},
    {L"IDC_STATIC_RED_USERNADMIN2_U",
     L"Deinstallieren Sie Zanvo besser als „Administrator“, sonst wird es eventuell nicht richtig entfernt."},
    {L"IDC_BUTTON_AGREE", L"&Annehmen"},
    {L"IDC_BUTTON_ACCEPT_CONTINUE", L"&Annehmen und fortfahren"},
    {L"IDC_BUTTON_BACK", L"< &Zurück"},
    {L"IDC_BUTTON_INSTALL", L"&Installieren >"},
    {L"IDC_LINK_DECLINE", L"Ablehnen"},
    {L"ERROR_TARGET_DIR_MESSAGE",
     L"Zanvo Archiver kann nicht im gewählten Ordner installiert werden. Bitte wählen Sie einen anderen Ordner."},
    {L"WARING_TARGET_DIR_IS_NOT_EMPTY",
     L"Der gewählte Ordner ist nicht leer. Darin enthaltene Dateien können ersetzt werden. Möchten Sie fortfahren?"},
    {L"ACTION_DONE", L"Fertig"},
    {L"IDC_TEXT_SCREEN_HEADER_LANGUAGE", L"Sprache auswählen"},
    {L"IDC_GRB_DESTINATION", L"Zielordner"},
    {L"IDC_LINK_BROWSE_DESTINATION", L"Durchsuchen..."},
    {L"IDC_TEXT_INSTRUCTION_TOP", L"Zanvo Archiver wird in folgendem Ordner installiert."},
    {L"IDC_BUTTON_DECLINE", L"A&blehnen"},
    {L"IDC_STATIC_GROUP_CAPTION", L"Empfohlene Optionen"},
    {L"IDC_CB_TOOLBAR_INTEGRATION", L"Zanvo-Symbolleiste in meinen Webbrowsern installieren"},
    {L"IDC_CB_TOOLBAR_SEARCH", L"Zanvo Search als Standardsuchmaschine verwenden"},
    {L"IDC_CB_TOOLBAR_INTEGRATION2", L"Zanvo-Symbolleiste zu allen meinen Webbrowsern hinzufügen"},
    {L"IDC_CB_TOOLBAR_SEARCH2", L"Über die Adressleiste mit Zanvo Search suchen"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE", L"Zanvo Search als Startseite verwenden"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE2", L"Zanvo Search als Startseite aller meiner Webbrowser verwenden"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE3", L"Zanvo Search beim Start meines Webbrowsers öffnen"},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION", L"Browserintegration"},
    {L"IDC_CB_TOOLBAR_NEWTAB", L"Zanvo Search in neuen Tabs anzeigen"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION",
     L"Wählen Sie, was Zanvo Archiver an Ihren Webbrowsern ändern darf. Sie können diese Einstellungen später "
     L"ändern."},
    {L"IDC_TEXT_TOOLBAR_CAPTION1", L"Zanvo-Symbolleiste"},
    {L"IDC_TEXT_TOOLBAR_CAPTION2", L"Zanvo Search"},
    {L"IDC_CB_TOOLBAR_NEWTAB2", L"Zanvo Search in neuen Tabs aller meiner Webbrowser anzeigen"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION2",
     L"Deaktivieren Sie, was Sie nicht möchten. Ist nichts ausgewählt, bleiben Ihre Webbrowser unverändert."},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION2", L"Browsereinstellungen"},
    {L"IDC_LINK_TOOLBAR_EULA", L"Endbenutzer-Lizenzvertrag"},
    {L"IDC_LINK_TOOLBAR_PP", L"Datenschutzerklärung"},
    {L"IDC_TEXT_DESCR_LICENSE_EULA",
     L"Mit der Installation akzeptieren Sie den Endbenutzer-Lizenzvertrag und die Datenschutzerklärung."},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_PROGRESS", L"Zanvo Archiver wird installiert"},
    {L"IDC_TEXT_INSTALL_OVERALL", L"Gesamtfortschritt"},
    {L"IDC_TEXT_SCREEN_HEADER_FINAL", L"Installation abgeschlossen"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS_UNINSTALL",
     L"Der Computer muss neu gestartet werden, um das Entfernen von Zanvo Archiver abzuschließen. Jetzt neu starten?"},
    {L"IDC_TEXT_FINAL_GRATITUDE", L"Vielen Dank, dass Sie sich für Zanvo Archiver entschieden haben!"},
    {L"IDC_CB_RUN_PROGRAM", L"Zanvo Archiver jetzt starten"},
    {L"IDC_CB_BAIDU", L"Baidu als Suchmaschine verwenden"},
    {L"IDC_TEXT_DESCRIPTION_BAIDU", L"Baidu durchsucht das Web auf Chinesisch, schnell und kostenlos."},
    {L"IDC_CB_HAO", L"hao123 als Startseite verwenden"},
    {L"IDC_TEXT_DESCRIPTION_HAO", L"hao123 öffnet die beliebtesten chinesischen Websites mit einem Klick."},
    {L"IDC_TEXT_SCREEN_HEADER_UNINSTALL_PROGRESS", L"Zanvo Archiver wird deinstalliert"},
    {L"IDC_CB_ACCEPT_LICENSE", L"Ich &akzeptiere die Bedingungen der Lizenzvereinbarung"},
    {L"IDC_BUTTON_BROWSE_DESTINATION", L"&Durchsuchen..."},
    {L"IDC_TEXT_AVAILABLE_IN_GB", L"Verfügbarer Speicher: %0.1f GB"},
    {L"IDC_RADIO_DEFAULT_INSTALL", L"&Standardinstallation (empfohlen)"},
    {L"IDC_TEXT_REQUIRED_IN_MB", L"Benötigter Speicher: %0.1f MB"},
    {L"IDC_TEXT_TOOLBAR_TOP", L"Holen Sie mehr aus Ihrem Webbrowser heraus"},
    {L"IDC_TEXT_INSTRUCTION_BOTTOM", L"Klicken Sie auf „Installieren“, um die Installation zu starten."},
    {L"IDC_TEXT_DESTINATION_INSTRUCTION",
     L"Um in einen anderen Ordner zu installieren, klicken Sie auf „Durchsuchen“ und wählen ihn aus."},
    {L"IDC_RADIO_CUSTOM_INSTALL", L"&Benutzerdefinierte Installation (erweitert)"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_TYPE", L"Installationsart"},
    {L"IDC_TEXT_SCREEN_HEADER_DESTINATION", L"Zielordner wählen"},
};

}  // namespace

const Language kLanguageGerman = {kStrings, static_cast<int32_t>(std::size(kStrings)), 143, L"Deutsch", "de"};
