// Polish.
#include <iterator>

#include "app/string_tables.h"

namespace {

const StringPair kStrings[] = {
    {L"APPLICATION_NAME", L"Zanvo Archiver"},
    {L"ABORT_CONFIRMATION", L"Czy na pewno chcesz zakończyć instalację programu Zanvo Archiver?"},
    {L"IDC_BUTTON_NEXT", L"Instaluj >"},
    {L"IDC_FIRST_SCREEN_TEXT", L"Najprostszy i najwygodniejszy program do otwierania i tworzenia archiwów"},
    {L"IDC_LICENSE_CHOICE_DESCRIPTION", L"Klikając „Instaluj”, akceptujesz warunki"},
    {L"IDC_SHOW_LICENSE_LINK", L" Umowy licencyjnej"},
    {L"IDC_RADIOCHOOSE", L"Wybierz inny folder..."},
    {L"IDC_CHECK_EXTENSIONS", L"Dodaj „Wypakuj” i „Utwórz archiwum” do menu kontekstowego Eksploratora"},
    {L"IDC_CHECK_ASSOCIATIONS", L"Zmień skojarzenia plików i otwieraj archiwa w programie Zanvo"},
    {L"IDC_CHECK_STATS", L"Zgadzam się na wysyłanie statystyk, aby ulepszać Zanvo"},
    {L"IDC_STATIC_RED_USERNADMIN", L"Bieżący użytkownik nie ma uprawnień do instalowania nowego oprogramowania."},
    {L"IDC_STATIC_RED_USERNADMIN2",
     L"Zalecamy instalację Zanvo jako „Administrator”, w przeciwnym razie program może źle działać."},
    {L"IDC_STATIC_RED_2COPY_0",
     L"Znaleziono dwie instalacje programu Zanvo Archiver. Nie zaleca się używania dwóch osobnych instalacji."},
    {L"IDC_STATIC_RED_2COPY_1",
     L"Dlatego lokalna instalacja Twojego użytkownika zostanie odinstalowana, a instalacja dla wszystkich "
     L"użytkowników zaktualizowana."},
    {L"IDC_STATIC_RED_LOCAL_INST_0",
     L"Zostanie zaktualizowana tylko lokalna instalacja Twojego użytkownika. Nie zaleca się dwóch osobnych "
     L"instalacji."},
    {L"IDC_STATIC_RED_LOCAL_INST_1",
     L"Poproś administratora o pozostawienie tylko jednej instalacji dla wszystkich w folderze Pliki programów."},
    {L"IDC_STATIC_SETUP_WIZ_0", L"Ten kreator przeprowadzi Cię przez proces instalacji programu Zanvo Archiver."},
    {L"IDC_STATIC_SETUP_WIZ_1",
     L"Możesz zmienić folder instalacji, integrację i skojarzenia. Niektóre opcje wymagają uprawnień "
     L"administratora, ale możesz je pominąć i zainstalować Zanvo na koncie użytkownika."},
    {L"IDC_BROWSE_DIALOG_CAPTION", L"Wybierz folder docelowy programu Zanvo Archiver..."},
    {L"IDC_TEXT_SCREEN_HEADER_LICENSE", L"Umowa licencyjna"},
    {L"IDC_BUTTON_CANCEL", L"&Anuluj"},
    {L"IDC_EDIT_LICENSE",
     L"Copyright (c) 2026 Kelvarion Ltd\r\n"
     L"Wszelkie prawa zastrzeżone.\r\n"
     L"\r\n"
     L"Redystrybucja i używanie w postaci kodu źródłowego oraz w postaci binarnej, ze zmianami lub bez, są "
     L"dozwolone pod warunkiem spełnienia następujących warunków:\r\n"
     L"\r\n"
     L"1. Redystrybucja kodu źródłowego musi zawierać powyższą informację o prawach autorskich, niniejszą listę "
     L"warunków oraz poniższe wyłączenie odpowiedzialności.\r\n"
     L"\r\n"
     L"2. Redystrybucja w postaci binarnej musi odtwarzać powyższą informację o prawach autorskich, niniejszą "
     L"listę warunków oraz poniższe wyłączenie odpowiedzialności w dokumentacji i/lub innych materiałach "
     L"dostarczanych wraz z dystrybucją.\r\n"
     L"\r\n"
     L"NINIEJSZE OPROGRAMOWANIE JEST DOSTARCZANE PRZEZ POSIADACZY PRAW AUTORSKICH I WSPÓŁTWÓRCÓW W STANIE „TAKIM, "
     L"JAKIM JEST”, Z WYŁĄCZENIEM WSZELKICH GWARANCJI WYRAŹNYCH LUB DOROZUMIANYCH, W TYM MIĘDZY INNYMI "
     L"DOROZUMIANYCH GWARANCJI PRZYDATNOŚCI HANDLOWEJ I PRZYDATNOŚCI DO OKREŚLONEGO CELU. W ŻADNYM WYPADKU "
     L"POSIADACZ PRAW AUTORSKICH ANI WSPÓŁTWÓRCY NIE PONOSZĄ ODPOWIEDZIALNOŚCI ZA JAKIEKOLWIEK SZKODY "
     L"BEZPOŚREDNIE, POŚREDNIE, PRZYPADKOWE, SZCZEGÓLNE, RETORSYJNE LUB WYNIKOWE (W TYM MIĘDZY INNYMI ZA KOSZT "
     L"NABYCIA TOWARÓW LUB USŁUG ZASTĘPCZYCH, UTRATĘ MOŻLIWOŚCI UŻYTKOWANIA, DANYCH LUB ZYSKÓW ALBO PRZERWĘ W "
     L"DZIAŁALNOŚCI), NIEZALEŻNIE OD ICH PRZYCZYNY I PODSTAWY ODPOWIEDZIALNOŚCI, CZY TO UMOWNEJ, NA ZASADZIE "
     L"RYZYKA, CZY DELIKTOWEJ (W TYM Z TYTUŁU ZANIEDBANIA LUB INNEJ), WYNIKAJĄCE W JAKIKOLWIEK SPOSÓB Z UŻYWANIA "
     L"TEGO OPROGRAMOWANIA, NAWET JEŚLI POINFORMOWANO ICH O MOŻLIWOŚCI WYSTĄPIENIA TAKICH SZKÓD."},
    {L"IDC_BUTTON_BACKGROUND", L"W tle"},
    {L"IDC_BUTTON_FINISH", L"&Zakończ"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS",
     L"Aby dokończyć instalację programu Zanvo Archiver, należy ponownie uruchomić komputer. Czy uruchomić go "
     L"ponownie teraz?"},
    {L"IDC_RADIO_REBOOT_NOW", L"Uruchom ponownie teraz"},
    {L"IDC_RADIO_REBOOT_LATER", L"Uruchomię komputer ponownie później"},
    {L"IDC_TEXT_UNINSTALL_CAPTION", L"Odinstalowywanie Zanvo Archiver"},
    {L"IDC_TEXT_UNINSTALL_ACTION",
     L"Przykro nam, że Zanvo Ci nie odpowiada. Kliknij „Odinstaluj”, aby usunąć Zanvo Archiver z komputera."},
    {L"IDC_BUTTON_UNINSTALL", L"Odinstaluj"},
    {L"IDC_CB_LEAVE_MESSAGE", L"Chcę zostawić wiadomość"},
    {L"IDC_TEXT_UNINSTALLED_ACTION", L"Program Zanvo Archiver został odinstalowany."},
    {L"IDC_BUTTON_UNINSTALL2", L"OK"},
    {L"IDC_STATIC_RED_USERNADMIN_U", L"Bieżący użytkownik nie ma uprawnień do odinstalowania tego oprogramowania."},
    {L"IDC_STATIC_RED_USERNADMIN2_U",
     L"Zalecamy odinstalowanie Zanvo jako „Administrator”, inaczej program może nie zostać w pełni usunięty."},
    {L"IDC_BUTTON_AGREE", L"&Akceptuję"},
    {L"IDC_BUTTON_ACCEPT_CONTINUE", L"&Akceptuję i kontynuuję"},
    {L"IDC_BUTTON_BACK", L"< &Wstecz"},
    {L"IDC_BUTTON_INSTALL", L"&Instaluj >"},
    {L"IDC_LINK_DECLINE", L"Odrzuć"},
    {L"ERROR_TARGET_DIR_MESSAGE",
     L"Nie można zainstalować programu Zanvo Archiver w wybranym folderze. Wybierz inny folder."},
    {L"WARING_TARGET_DIR_IS_NOT_EMPTY",
     L"Wybrany folder nie jest pusty. Znajdujące się w nim pliki mogą zostać zastąpione. Czy kontynuować?"},
    {L"ACTION_DONE", L"Gotowe"},
    {L"IDC_TEXT_SCREEN_HEADER_LANGUAGE", L"Wybór języka"},
    {L"IDC_GRB_DESTINATION", L"Folder docelowy"},
    {L"IDC_LINK_BROWSE_DESTINATION", L"Przeglądaj..."},
    {L"IDC_TEXT_INSTRUCTION_TOP", L"Instalator zainstaluje program Zanvo Archiver w poniższym folderze."},
    {L"IDC_BUTTON_DECLINE", L"&Odrzuć"},
    {L"IDC_STATIC_GROUP_CAPTION", L"Zalecane opcje"},
    {L"IDC_CB_TOOLBAR_INTEGRATION", L"Zainstaluj pasek narzędzi Zanvo w moich przeglądarkach"},
    {L"IDC_CB_TOOLBAR_SEARCH", L"Ustaw Zanvo Search jako domyślną wyszukiwarkę"},
    {L"IDC_CB_TOOLBAR_INTEGRATION2", L"Dodaj pasek narzędzi Zanvo do wszystkich moich przeglądarek"},
    {L"IDC_CB_TOOLBAR_SEARCH2", L"Wyszukuj z paska adresu za pomocą Zanvo Search"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE", L"Ustaw Zanvo Search jako stronę startową"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE2", L"Ustaw Zanvo Search jako stronę startową wszystkich moich przeglądarek"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE3", L"Otwieraj Zanvo Search po uruchomieniu przeglądarki"},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION", L"Integracja z przeglądarką"},
    {L"IDC_CB_TOOLBAR_NEWTAB", L"Pokazuj Zanvo Search na nowych kartach"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION",
     L"Wybierz, co Zanvo Archiver może zmienić w Twoich przeglądarkach. Te ustawienia możesz później zmienić."},
    {L"IDC_TEXT_TOOLBAR_CAPTION1", L"Pasek narzędzi Zanvo"},
    {L"IDC_TEXT_TOOLBAR_CAPTION2", L"Zanvo Search"},
    {L"IDC_CB_TOOLBAR_NEWTAB2", L"Pokazuj Zanvo Search na nowych kartach wszystkich moich przeglądarek"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION2",
     L"Wyczyść opcje, których nie chcesz. Gdy wyczyścisz wszystkie, przeglądarki pozostaną bez zmian."},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION2", L"Ustawienia przeglądarki"},
    {L"IDC_LINK_TOOLBAR_EULA", L"Umowa licencyjna użytkownika końcowego"},
    {L"IDC_LINK_TOOLBAR_PP", L"Polityka prywatności"},
    {L"IDC_TEXT_DESCR_LICENSE_EULA",
     L"Instalując, akceptujesz Umowę licencyjną użytkownika końcowego i Politykę prywatności."},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_PROGRESS", L"Instalowanie Zanvo Archiver"},
    {L"IDC_TEXT_INSTALL_OVERALL", L"Postęp całkowity"},
    {L"IDC_TEXT_SCREEN_HEADER_FINAL", L"Instalacja zakończona"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS_UNINSTALL",
     L"Aby dokończyć usuwanie programu Zanvo Archiver, należy ponownie uruchomić komputer. Czy uruchomić go "
     L"ponownie teraz?"},
    {L"IDC_TEXT_FINAL_GRATITUDE", L"Dziękujemy za wybranie programu Zanvo Archiver!"},
    {L"IDC_CB_RUN_PROGRAM", L"Uruchom teraz Zanvo Archiver"},
    {L"IDC_CB_BAIDU", L"Ustaw Baidu jako moją wyszukiwarkę"},
    {L"IDC_TEXT_DESCRIPTION_BAIDU", L"Baidu przeszukuje sieć po chińsku, szybko i bezpłatnie."},
    {L"IDC_CB_HAO", L"Ustaw hao123 jako moją stronę startową"},
    {L"IDC_TEXT_DESCRIPTION_HAO", L"hao123 otwiera najpopularniejsze chińskie witryny jednym kliknięciem."},
    {L"IDC_TEXT_SCREEN_HEADER_UNINSTALL_PROGRESS", L"Odinstalowywanie Zanvo Archiver"},
    {L"IDC_CB_ACCEPT_LICENSE", L"&Akceptuję warunki Umowy licencyjnej"},
    {L"IDC_BUTTON_BROWSE_DESTINATION", L"&Przeglądaj..."},
    {L"IDC_TEXT_AVAILABLE_IN_GB", L"Dostępne miejsce: %0.1f GB"},
    {L"IDC_RADIO_DEFAULT_INSTALL", L"Instalacja &domyślna (zalecana)"},
    {L"IDC_TEXT_REQUIRED_IN_MB", L"Wymagane miejsce: %0.1f MB"},
    {L"IDC_TEXT_TOOLBAR_TOP", L"Wykorzystaj w pełni swoją przeglądarkę"},
    {L"IDC_TEXT_INSTRUCTION_BOTTOM", L"Kliknij Instaluj, aby rozpocząć instalację."},
    {L"IDC_TEXT_DESTINATION_INSTRUCTION", L"Aby zainstalować w innym folderze, kliknij Przeglądaj i wybierz folder."},
    {L"IDC_RADIO_CUSTOM_INSTALL", L"Instalacja &niestandardowa (zaawansowana)"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_TYPE", L"Typ instalacji"},
    {L"IDC_TEXT_SCREEN_HEADER_DESTINATION", L"Wybierz lokalizację instalacji"},
};

}  // namespace

const Language kLanguagePolish = {kStrings, static_cast<int32_t>(std::size(kStrings)), 153, L"Polski", "pl"};
