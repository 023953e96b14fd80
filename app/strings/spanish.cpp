// Spanish.
#include <iterator>

#include "app/string_tables.h"

namespace {

const StringPair kStrings[] = {
    {L"IDC_CB_RUN_PROGRAM", L"Ejecutar Zanvo Archiver ahora"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION",
     L"Elija qué puede cambiar Zanvo Archiver en sus navegadores web. Podrá modificar esta configuración más "
     L"adelante."},
    {L"IDC_LINK_TOOLBAR_PP", L"Política de privacidad"},
    {L"IDC_TEXT_SCREEN_HEADER_UNINSTALL_PROGRESS", L"Desinstalando Zanvo Archiver"},
    {L"IDC_CB_ACCEPT_LICENSE", L"&Acepto los términos del contrato de licencia"},
    {L"IDC_LINK_DECLINE", L"Rechazar"},
    {L"IDC_BUTTON_NEXT", L"Instalar >"},
    {L"WARING_TARGET_DIR_IS_NOT_EMPTY",
     L"La carpeta seleccionada no está vacía. Es posible que se reemplacen los archivos que contiene. "
     L"¿Desea continuar?"},
    {L"IDC_TEXT_SCREEN_HEADER_FINAL", L"Instalación completada"},
    {L"IDC_BUTTON_BROWSE_DESTINATION", L"E&xaminar..."},
    {L"IDC_TEXT_INSTALL_OVERALL", L"Progreso total"},
    {L"IDC_RADIO_REBOOT_LATER", L"Prefiero reiniciar el equipo manualmente más tarde"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS",
     L"Es necesario reiniciar el equipo para completar la instalación de Zanvo Archiver. ¿Desea reiniciarlo "
     L"ahora?"},
    {L"IDC_TEXT_AVAILABLE_IN_GB", L"Espacio disponible: %0.1f GB"},
    {L"IDC_RADIO_DEFAULT_INSTALL", L"Instalación pre&determinada (recomendada)"},
    {L"IDC_CB_TOOLBAR_SEARCH", L"Usar Zanvo Search como mi motor de búsqueda predeterminado"},
    {L"IDC_RADIO_REBOOT_NOW", L"Reiniciar ahora"},
    {L"IDC_TEXT_SCREEN_HEADER_LANGUAGE", L"Selección de idioma"},
    {L"IDC_BUTTON_BACK", L"< &Atrás"},
    {L"IDC_TEXT_REQUIRED_IN_MB", L"Espacio necesario: %0.1f MB"},
    {L"IDC_TEXT_FINAL_GRATITUDE", L"¡Gracias por elegir Zanvo Archiver!"},
    {L"IDC_BUTTON_CANCEL", L"&Cancelar"},
    {L"ABORT_CONFIRMATION", L"¿Seguro que desea salir del programa de instalación de Zanvo Archiver?"},
    {L"IDC_GRB_DESTINATION", L"Carpeta de destino"},
    {L"IDC_TEXT_TOOLBAR_TOP", L"Saque el máximo partido a su navegador web"},
    {L"IDC_TEXT_INSTRUCTION_TOP", L"El programa de instalación instalará Zanvo Archiver en la siguiente carpeta."},
    {L"IDC_BUTTON_FINISH", L"&Finalizar"},
    {L"APPLICATION_NAME", L"Zanvo Archiver"},
    {L"IDC_TEXT_INSTRUCTION_BOTTOM", L"Haga clic en Instalar para iniciar la instalación."},
    {L"IDC_TEXT_DESTINATION_INSTRUCTION",
     L"Para instalar en otra carpeta, haga clic en Examinar y seleccione la carpeta que desee."},
    {L"IDC_BUTTON_AGREE", L"&Acepto"},
    {L"IDC_LINK_TOOLBAR_EULA", L"Contrato de licencia para el usuario final"},
    {L"IDC_RADIO_CUSTOM_INSTALL", L"Instalación &personalizada (avanzada)"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE", L"Usar Zanvo Search como mi página de inicio"},
    {L"ACTION_DONE", L"Listo"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_TYPE", L"Tipo de instalación"},
    {L"IDC_EDIT_LICENSE",
     L"Copyright (c) 2026 Kelvarion Ltd\r\n"
     L"Reservados todos los derechos.\r\n"
     L"\r\n"
     L"Se permiten la redistribución y el uso en forma de código fuente y en forma binaria, con o sin "
     L"modificaciones, siempre que se cumplan las siguientes condiciones:\r\n"
     L"\r\n"
     L"1. Las redistribuciones del código fuente deben conservar el aviso de copyright anterior, esta lista "
     L"de condiciones y la siguiente exención de responsabilidad.\r\n"
     L"\r\n"
     L"2. Las redistribuciones en forma binaria deben reproducir el aviso de copyright anterior, esta lista "
     L"de condiciones y la siguiente exención de responsabilidad en la documentación y/u otros materiales "
     L"suministrados con la distribución.\r\n"
     L"\r\n"
     L"LOS TITULARES DEL COPYRIGHT Y LOS COLABORADORES PROPORCIONAN ESTE SOFTWARE «TAL CUAL» Y RECHAZAN "
     L"CUALQUIER GARANTÍA EXPRESA O IMPLÍCITA, INCLUIDAS, ENTRE OTRAS, LAS GARANTÍAS IMPLÍCITAS DE "
     L"COMERCIABILIDAD E IDONEIDAD PARA UN FIN DETERMINADO. EN NINGÚN CASO EL TITULAR DEL COPYRIGHT NI LOS "
     L"COLABORADORES SERÁN RESPONSABLES DE NINGÚN DAÑO DIRECTO, INDIRECTO, INCIDENTAL, ESPECIAL, EJEMPLAR O "
     L"EMERGENTE (INCLUIDOS, ENTRE OTROS, LA ADQUISICIÓN DE BIENES O SERVICIOS SUSTITUTIVOS, LA PÉRDIDA DE "
     L"USO, DE DATOS O DE BENEFICIOS, O LA INTERRUPCIÓN DE LA ACTIVIDAD EMPRESARIAL), CUALQUIERA QUE SEA SU "
     L"CAUSA Y LA TEORÍA DE RESPONSABILIDAD APLICABLE, YA SEA CONTRACTUAL, OBJETIVA O EXTRACONTRACTUAL "
     L"(INCLUIDA LA NEGLIGENCIA O DE OTRO TIPO), QUE SURJA DE CUALQUIER MODO DEL USO DE ESTE SOFTWARE, AUN "
     L"CUANDO SE HAYA ADVERTIDO DE LA POSIBILIDAD DE TALES DAÑOS."},
    {L"ERROR_TARGET_DIR_MESSAGE",
     L"No se puede instalar Zanvo Archiver en la carpeta seleccionada. Seleccione otra carpeta."},
    {L"IDC_TEXT_SCREEN_HEADER_LICENSE", L"Contrato de licencia"},
    {L"IDC_TEXT_SCREEN_HEADER_DESTINATION", L"Elija la ubicación de instalación"},
    {L"IDC_FIRST_SCREEN_TEXT", L"El programa más práctico y sencillo para abrir y crear archivos comprimidos"},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION", L"Integración con el navegador"},
    {L"IDC_BUTTON_INSTALL", L"&Instalar >"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_PROGRESS", L"Instalando Zanvo Archiver"},
    {L"IDC_BROWSE_DIALOG_CAPTION", L"Seleccione la carpeta de destino de Zanvo Archiver..."},
    {L"IDC_CB_TOOLBAR_INTEGRATION", L"Instalar la barra de herramientas de Zanvo en mis navegadores web"},
    {L"IDC_LICENSE_CHOICE_DESCRIPTION", L"Al hacer clic en \"Instalar\", acepta el"},
    {L"IDC_SHOW_LICENSE_LINK", L" Contrato de licencia"},
    {L"IDC_RADIOCHOOSE", L"Seleccionar otra carpeta..."},
    {L"IDC_CHECK_EXTENSIONS", L"Añadir \"Extraer\" y \"Crear archivo comprimido\" al menú contextual del Explorador"},
    {L"IDC_CHECK_ASSOCIATIONS", L"Cambiar las asociaciones de archivos y abrir los archivos comprimidos con Zanvo"},
    {L"IDC_CHECK_STATS", L"Acepto enviar datos estadísticos para mejorar Zanvo"},
    {L"IDC_STATIC_RED_USERNADMIN", L"Su usuario no tiene permisos suficientes para instalar software nuevo."},
    {L"IDC_STATIC_RED_USERNADMIN2",
     L"Le recomendamos instalar Zanvo como “Administrador”; de lo contrario, podría no funcionar bien."},
    {L"IDC_STATIC_RED_2COPY_0",
     L"Hay dos instalaciones de Zanvo Archiver. No se recomienda usar dos instalaciones separadas."},
    {L"IDC_STATIC_RED_2COPY_1",
     L"Por ello, se desinstalará la instalación local de su usuario y se actualizará la otra instalación, la de "
     L"todos los usuarios."},
    {L"IDC_STATIC_RED_LOCAL_INST_0",
     L"Solo se actualizará la instalación local de su usuario. No se recomienda usar dos instalaciones separadas."},
    {L"IDC_STATIC_RED_LOCAL_INST_1",
     L"Pida a su administrador que deje una sola instalación para todos los usuarios en Archivos de programa."},
    {L"IDC_STATIC_SETUP_WIZ_0", L"Este asistente le guiará durante el proceso de instalación de Zanvo Archiver."},
    {L"IDC_STATIC_SETUP_WIZ_1",
     L"Puede cambiar la carpeta, la integración y las asociaciones. Algunas opciones requieren permisos de "
     L"administrador, pero puede omitirlas e instalar Zanvo con su cuenta."},
    {L"IDC_BUTTON_BACKGROUND", L"Ocultar"},
    {L"IDC_TEXT_UNINSTALL_CAPTION", L"Desinstalando Zanvo Archiver"},
    {L"IDC_TEXT_UNINSTALL_ACTION",
     L"Lamentamos que Zanvo no le haya resultado útil. Haga clic en \"Desinstalar\" para quitar Zanvo Archiver del "
     L"equipo."},
    {L"IDC_BUTTON_UNINSTALL", L"Desinstalar"},
    {L"IDC_CB_LEAVE_MESSAGE", L"Quiero dejar un mensaje"},
    {L"IDC_TEXT_UNINSTALLED_ACTION", L"Zanvo Archiver se ha desinstalado correctamente."},
    {L"IDC_BUTTON_UNINSTALL2", L"Aceptar"},
    {L"IDC_STATIC_RED_USERNADMIN_U", L"Su usuario no tiene permisos suficientes para desinstalar este software."},
    {L"IDC_STATIC_RED_USERNADMIN2_U",
     L"Le recomendamos desinstalar Zanvo como “Administrador”; de lo contrario, podría no desinstalarse bien."},
    {L"IDC_BUTTON_ACCEPT_CONTINUE", L"&Aceptar y continuar"},
    {L"IDC_LINK_BROWSE_DESTINATION", L"Examinar..."},
    {L"IDC_BUTTON_DECLINE", L"&Rechazar"},
    {L"IDC_STATIC_GROUP_CAPTION", L"Opciones recomendadas"},
    {L"IDC_CB_TOOLBAR_INTEGRATION2", L"Añadir la barra de herramientas de Zanvo a todos mis navegadores web"},
    {L"IDC_CB_TOOLBAR_SEARCH2", L"Buscar con Zanvo Search desde la barra de direcciones"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE2", L"Usar Zanvo Search como página de inicio de todos mis navegadores web"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE3", L"Abrir Zanvo Search al iniciar mi navegador web"},
    {L"IDC_CB_TOOLBAR_NEWTAB", L"Mostrar Zanvo Search en las pestañas nuevas"},
    {L"IDC_TEXT_TOOLBAR_CAPTION1", L"Barra de herramientas de Zanvo"},
    {L"IDC_TEXT_TOOLBAR_CAPTION2", L"Zanvo Search"},
    {L"IDC_CB_TOOLBAR_NEWTAB2", L"Mostrar Zanvo Search en las pestañas nuevas de todos mis navegadores web"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION2",
     L"Desmarque las opciones que no desee. Si las desmarca todas, sus navegadores web no cambiarán."},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION2", L"Configuración del navegador"},
    {L"IDC_TEXT_DESCR_LICENSE_EULA",
     L"Al instalar, acepta el Contrato de licencia para el usuario final y la Política de privacidad."},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS_UNINSTALL",
     L"Es necesario reiniciar el equipo para completar la desinstalación de Zanvo Archiver. ¿Desea reiniciarlo "
     L"ahora?"},
    {L"IDC_CB_BAIDU", L"Usar Baidu como mi motor de búsqueda"},
    {L"IDC_TEXT_DESCRIPTION_BAIDU", L"Baidu busca en la web en chino, de forma rápida y gratuita."},
    {L"IDC_CB_HAO", L"Usar hao123 como mi página de inicio"},
    {L"IDC_TEXT_DESCRIPTION_HAO", L"hao123 abre los sitios web chinos más populares con un solo clic."},
};

}  // namespace

const Language kLanguageSpanish = {kStrings, static_cast<int32_t>(std::size(kStrings)), 145, L"Español", "es"};
