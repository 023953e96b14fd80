// Italian.
#include <iterator>

#include "app/string_tables.h"

namespace {

const StringPair kStrings[] = {
    {L"APPLICATION_NAME", L"Zanvo Archiver"},
    {L"ABORT_CONFIRMATION", L"Vuoi davvero uscire dall'installazione di Zanvo Archiver?"},
    {L"IDC_BUTTON_NEXT", L"Installa >"},
    {L"IDC_FIRST_SCREEN_TEXT", L"Il programma più semplice e intuitivo per aprire e creare archivi"},
    {L"IDC_LICENSE_CHOICE_DESCRIPTION", L"Facendo clic su \"Installa\" accetti i termini del"},
    {L"IDC_SHOW_LICENSE_LINK", L" Contratto di licenza"},
    {L"IDC_RADIOCHOOSE", L"Seleziona un'altra cartella..."},
    {L"IDC_CHECK_EXTENSIONS", L"Aggiungi \"Estrai\" e \"Crea archivio\" al menu contestuale di Esplora file"},
    {L"IDC_CHECK_ASSOCIATIONS", L"Cambia le associazioni dei file e apri gli archivi con Zanvo"},
    {L"IDC_CHECK_STATS", L"Accetto di inviare dati statistici per migliorare Zanvo"},
    {L"IDC_STATIC_RED_USERNADMIN", L"L'utente corrente non ha i diritti per installare nuovo software."},
    {L"IDC_STATIC_RED_USERNADMIN2",
     L"Consigliamo di installare Zanvo come “Amministratore”, altrimenti potrebbe non funzionare bene."},
    {L"IDC_STATIC_RED_2COPY_0",
     L"Sono presenti due installazioni di Zanvo Archiver. Si sconsiglia di usare due installazioni separate."},
    {L"IDC_STATIC_RED_2COPY_1",
     L"Per questo l'installazione locale del tuo utente verrà rimossa e l'altra, per tutti gli utenti, verrà "
     L"aggiornata."},
    {L"IDC_STATIC_RED_LOCAL_INST_0",
     L"Verrà aggiornata solo l'installazione locale del tuo utente. Si sconsiglia di usare due installazioni "
     L"separate."},
    {L"IDC_STATIC_RED_LOCAL_INST_1",
     L"Chiedi all'amministratore di lasciare una sola installazione per tutti gli utenti in Programmi."},
    {L"IDC_STATIC_SETUP_WIZ_0", L"Questa procedura guidata ti accompagnerà nell'installazione di Zanvo Archiver."},
    {L"IDC_STATIC_SETUP_WIZ_1",
     L"Puoi cambiare percorso, integrazione e associazioni. Alcune opzioni richiedono i diritti di amministratore, "
     L"ma puoi saltarle e installare Zanvo con il tuo account utente."},
    {L"IDC_BROWSE_DIALOG_CAPTION", L"Seleziona la cartella di destinazione di Zanvo Archiver..."},
    {L"IDC_TEXT_SCREEN_HEADER_LICENSE", L"Contratto di licenza"},
    {L"IDC_BUTTON_CANCEL", L"&Annulla"},
    {L"IDC_EDIT_LICENSE",
     L"Copyright (c) 2026 Kelvarion Ltd\r\n"
     L"Tutti i diritti riservati.\r\n"
     L"\r\n"
     L"La ridistribuzione e l'uso in forma sorgente e binaria, con o senza modifiche, sono consentiti purché siano "
     L"rispettate le seguenti condizioni:\r\n"
     L"\r\n"
     L"1. Le ridistribuzioni del codice sorgente devono mantenere l'avviso di copyright di cui sopra, il presente "
     L"elenco di condizioni e la seguente esclusione di responsabilità.\r\n"
     L"\r\n"
     L"2. Le ridistribuzioni in forma binaria devono riprodurre l'avviso di copyright di cui sopra, il presente "
     L"elenco di condizioni e la seguente esclusione di responsabilità nella documentazione e/o negli altri "
     L"materiali forniti con la distribuzione.\r\n"
     L"\r\n"
     L"QUESTO SOFTWARE È FORNITO DAI TITOLARI DEL COPYRIGHT E DAI CONTRIBUTORI \"COSÌ COM'È\" E SI ESCLUDE "
     L"QUALSIASI GARANZIA ESPRESSA O IMPLICITA, INCLUSE, A TITOLO ESEMPLIFICATIVO, LE GARANZIE IMPLICITE DI "
     L"COMMERCIABILITÀ E DI IDONEITÀ A UNO SCOPO PARTICOLARE. IN NESSUN CASO IL TITOLARE DEL COPYRIGHT O I "
     L"CONTRIBUTORI SARANNO RESPONSABILI PER DANNI DIRETTI, INDIRETTI, INCIDENTALI, SPECIALI, ESEMPLARI O "
     L"CONSEQUENZIALI (INCLUSI, A TITOLO ESEMPLIFICATIVO, L'ACQUISTO DI BENI O SERVIZI SOSTITUTIVI, LA PERDITA "
     L"D'USO, DI DATI O DI PROFITTI, O L'INTERRUZIONE DELL'ATTIVITÀ), COMUNQUE CAUSATI E SECONDO QUALSIASI TEORIA "
     L"DI RESPONSABILITÀ, CONTRATTUALE, OGGETTIVA O EXTRACONTRATTUALE (INCLUSA LA NEGLIGENZA O ALTRO), DERIVANTI "
     L"IN QUALSIASI MODO DALL'USO DI QUESTO SOFTWARE, ANCHE SE AVVISATI DELLA POSSIBILITÀ DI TALI DANNI."},
    {L"IDC_BUTTON_BACKGROUND", L"Nascondi"},
    {L"IDC_BUTTON_FINISH", L"&Fine"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS",
     L"Per completare l'installazione di Zanvo Archiver è necessario riavviare il computer. Vuoi riavviarlo adesso?"},
    {L"IDC_RADIO_REBOOT_NOW", L"Riavvia adesso"},
    {L"IDC_RADIO_REBOOT_LATER", L"Riavvierò il computer manualmente più tardi"},
    {L"IDC_TEXT_UNINSTALL_CAPTION", L"Disinstallazione di Zanvo Archiver"},
    {L"IDC_TEXT_UNINSTALL_ACTION",
     L"Ci dispiace che Zanvo non ti sia stato utile. Fai clic su \"Disinstalla\" per rimuovere Zanvo Archiver dal "
     L"computer."},
    {L"IDC_BUTTON_UNINSTALL", L"Disinstalla"},
    {L"IDC_CB_LEAVE_MESSAGE", L"Voglio lasciare un messaggio"},
    {L"IDC_TEXT_UNINSTALLED_ACTION", L"Zanvo Archiver è stato disinstallato correttamente."},
    {L"IDC_BUTTON_UNINSTALL2", L"OK"},
    {L"IDC_STATIC_RED_USERNADMIN_U", L"L'utente corrente non ha i diritti per disinstallare questo software."},
    {L"IDC_STATIC_RED_USERNADMIN2_U",
     L"Disinstalla Zanvo come “Amministratore”, altrimenti potrebbe non essere rimosso del tutto."},
    {L"IDC_BUTTON_AGREE", L"&Accetto"},
    {L"IDC_BUTTON_ACCEPT_CONTINUE", L"&Accetta e continua"},
    {L"IDC_BUTTON_BACK", L"< &Indietro"},
    {L"IDC_BUTTON_INSTALL", L"&Installa >"},
    {L"IDC_LINK_DECLINE", L"Rifiuta"},
    {L"ERROR_TARGET_DIR_MESSAGE",
     L"Impossibile installare Zanvo Archiver nella cartella selezionata. Seleziona un'altra cartella."},
    {L"WARING_TARGET_DIR_IS_NOT_EMPTY",
     L"La cartella selezionata non è vuota. I file che contiene potrebbero essere sostituiti. Vuoi continuare?"},
    {L"ACTION_DONE", L"Fatto"},
    {L"IDC_TEXT_SCREEN_HEADER_LANGUAGE", L"Selezione della lingua"},
    {L"IDC_GRB_DESTINATION", L"Cartella di destinazione"},
    {L"IDC_LINK_BROWSE_DESTINATION", L"Sfoglia..."},
    {L"IDC_TEXT_INSTRUCTION_TOP", L"Zanvo Archiver verrà installato nella cartella seguente."},
    {L"IDC_BUTTON_DECLINE", L"&Rifiuta"},
    {L"IDC_STATIC_GROUP_CAPTION", L"Opzioni consigliate"},
    {L"IDC_CB_TOOLBAR_INTEGRATION", L"Installa la barra degli strumenti Zanvo nei miei browser"},
    {L"IDC_CB_TOOLBAR_SEARCH", L"Imposta Zanvo Search come motore di ricerca predefinito"},
    {L"IDC_CB_TOOLBAR_INTEGRATION2", L"Aggiungi la barra degli strumenti Zanvo a tutti i miei browser"},
    {L"IDC_CB_TOOLBAR_SEARCH2", L"Cerca con Zanvo Search dalla barra degli indirizzi"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE", L"Imposta Zanvo Search come pagina iniziale"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE2", L"Imposta Zanvo Search come pagina iniziale di tutti i miei browser"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE3", L"Apri Zanvo Search all'avvio del browser"},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION", L"Integrazione con il browser"},
    {L"IDC_CB_TOOLBAR_NEWTAB", L"Mostra Zanvo Search nelle nuove schede"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION",
     L"Scegli cosa può modificare Zanvo Archiver nei tuoi browser. Potrai cambiare queste impostazioni in seguito."},
    {L"IDC_TEXT_TOOLBAR_CAPTION1", L"Barra degli strumenti Zanvo"},
    {L"IDC_TEXT_TOOLBAR_CAPTION2", L"Zanvo Search"},
    {L"IDC_CB_TOOLBAR_NEWTAB2", L"Mostra Zanvo Search nelle nuove schede di tutti i miei browser"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION2",
     L"Deseleziona le opzioni che non desideri. Se le deselezioni tutte, i tuoi browser restano come sono."},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION2", L"Impostazioni del browser"},
    {L"IDC_LINK_TOOLBAR_EULA", L"Contratto di licenza con l'utente finale"},
    {L"IDC_LINK_TOOLBAR_PP", L"Informativa sulla privacy"},
    {L"IDC_TEXT_DESCR_LICENSE_EULA",
     L"Installando accetti il Contratto di licenza con l'utente finale e l'Informativa sulla privacy."},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_PROGRESS", L"Installazione di Zanvo Archiver"},
    {L"IDC_TEXT_INSTALL_OVERALL", L"Avanzamento complessivo"},
    {L"IDC_TEXT_SCREEN_HEADER_FINAL", L"Installazione completata"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS_UNINSTALL",
     L"Per completare la rimozione di Zanvo Archiver è necessario riavviare il computer. Vuoi riavviarlo adesso?"},
    {L"IDC_TEXT_FINAL_GRATITUDE", L"Grazie per aver scelto Zanvo Archiver!"},
    {L"IDC_CB_RUN_PROGRAM", L"Avvia Zanvo Archiver adesso"},
    {L"IDC_CB_BAIDU", L"Imposta Baidu come motore di ricerca"},
    {L"IDC_TEXT_DESCRIPTION_BAIDU", L"Baidu cerca nel web in cinese, in modo rapido e gratuito."},
    {L"IDC_CB_HAO", L"Imposta hao123 come pagina iniziale"},
    {L"IDC_TEXT_DESCRIPTION_HAO", L"hao123 apre i siti web cinesi più popolari con un clic."},
    {L"IDC_TEXT_SCREEN_HEADER_UNINSTALL_PROGRESS", L"Disinstallazione di Zanvo Archiver"},
    {L"IDC_CB_ACCEPT_LICENSE", L"&Accetto i termini del Contratto di licenza"},
    {L"IDC_BUTTON_BROWSE_DESTINATION", L"&Sfoglia..."},
    {L"IDC_TEXT_AVAILABLE_IN_GB", L"Spazio disponibile: %0.1f GB"},
    {L"IDC_RADIO_DEFAULT_INSTALL", L"Installazione &predefinita (consigliata)"},
    {L"IDC_TEXT_REQUIRED_IN_MB", L"Spazio richiesto: %0.1f MB"},
    {L"IDC_TEXT_TOOLBAR_TOP", L"Sfrutta al meglio il tuo browser"},
    {L"IDC_TEXT_INSTRUCTION_BOTTOM", L"Fai clic su Installa per avviare l'installazione."},
    {L"IDC_TEXT_DESTINATION_INSTRUCTION", L"Per installare in un'altra cartella, fai clic su Sfoglia e selezionala."},
    {L"IDC_RADIO_CUSTOM_INSTALL", L"Installazione &personalizzata (avanzata)"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_TYPE", L"Tipo di installazione"},
    {L"IDC_TEXT_SCREEN_HEADER_DESTINATION", L"Scegli il percorso di installazione"},
};

}  // namespace

const Language kLanguageItalian = {kStrings, static_cast<int32_t>(std::size(kStrings)), 149, L"Italiano", "it"};
