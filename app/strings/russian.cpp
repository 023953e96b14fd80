// Russian.
#include <iterator>

#include "app/string_tables.h"

namespace {

const StringPair kStrings[] = {
    {L"IDC_CB_RUN_PROGRAM", L"Запустить Zanvo Archiver"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION",
     L"Выберите, что Zanvo Archiver может изменить в ваших браузерах. Эти настройки можно изменить позже."},
    {L"IDC_LINK_TOOLBAR_PP", L"Политика конфиденциальности"},
    {L"IDC_TEXT_SCREEN_HEADER_UNINSTALL_PROGRESS", L"Удаление Zanvo Archiver"},
    {L"IDC_CB_ACCEPT_LICENSE", L"Я &принимаю условия лицензионного соглашения"},
    {L"IDC_LINK_DECLINE", L"Отказаться"},
    {L"IDC_BUTTON_NEXT", L"Установить >"},
    {L"WARING_TARGET_DIR_IS_NOT_EMPTY",
     L"Выбранная папка не пуста. Находящиеся в ней файлы могут быть заменены. Продолжить?"},
    {L"IDC_TEXT_SCREEN_HEADER_FINAL", L"Установка завершена"},
    {L"IDC_BUTTON_BROWSE_DESTINATION", L"&Обзор..."},
    {L"IDC_TEXT_INSTALL_OVERALL", L"Общий ход установки"},
    {L"IDC_RADIO_REBOOT_LATER", L"Я перезагружу компьютер вручную позже"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS",
     L"Чтобы завершить установку Zanvo Archiver, необходимо перезагрузить компьютер. Перезагрузить его "
     L"сейчас?"},
    {L"IDC_TEXT_AVAILABLE_IN_GB", L"Доступно на диске: %0.1f ГБ"},
    {L"IDC_RADIO_DEFAULT_INSTALL", L"&Стандартная установка (рекомендуется)"},
    {L"IDC_CB_TOOLBAR_SEARCH", L"Сделать Zanvo Search поисковой системой по умолчанию"},
    {L"IDC_RADIO_REBOOT_NOW", L"Перезагрузить сейчас"},
    {L"IDC_TEXT_SCREEN_HEADER_LANGUAGE", L"Выбор языка"},
    {L"IDC_BUTTON_BACK", L"< &Назад"},
    {L"IDC_TEXT_REQUIRED_IN_MB", L"Требуется на диске: %0.1f МБ"},
    {L"IDC_TEXT_FINAL_GRATITUDE", L"Спасибо, что выбрали Zanvo Archiver!"},
    {L"IDC_BUTTON_CANCEL", L"&Отмена"},
    {L"ABORT_CONFIRMATION", L"Вы действительно хотите выйти из программы установки Zanvo Archiver?"},
    {L"IDC_GRB_DESTINATION", L"Папка установки"},
    {L"IDC_TEXT_TOOLBAR_TOP", L"Получите от браузера больше"},
    {L"IDC_TEXT_INSTRUCTION_TOP", L"Программа установит Zanvo Archiver в указанную ниже папку."},
    {L"IDC_BUTTON_FINISH", L"&Готово"},
    {L"APPLICATION_NAME", L"Zanvo Archiver"},
    {L"IDC_TEXT_INSTRUCTION_BOTTOM", L"Нажмите «Установить», чтобы начать установку."},
    {L"IDC_TEXT_DESTINATION_INSTRUCTION",
     L"Чтобы установить программу в другую папку, нажмите «Обзор» и выберите нужную папку."},
    {L"IDC_BUTTON_AGREE", L"&Принимаю"},
    {L"IDC_LINK_TOOLBAR_EULA", L"Лицензионное соглашение с конечным пользователем"},
    {L"IDC_RADIO_CUSTOM_INSTALL", L"&Выборочная установка (для опытных пользователей)"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE", L"Сделать Zanvo Search домашней страницей"},
    {L"ACTION_DONE", L"Готово"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_TYPE", L"Тип установки"},
    {L"IDC_EDIT_LICENSE",
     L"Copyright (c) 2026 Kelvarion Ltd\r\n"
     L"Все права защищены.\r\n"
     L"\r\n"
     L"Разрешается повторное распространение и использование как в виде исходного кода, так и в двоичной "
     L"форме, с изменениями или без, при соблюдении следующих условий:\r\n"
     L"\r\n"
     L"1. При повторном распространении исходного кода должны сохраняться указанное выше уведомление об "
     L"авторском праве, этот список условий и последующий отказ от гарантий.\r\n"
     L"\r\n"
     L"2. При повторном распространении в двоичной форме указанное выше уведомление об авторском праве, "
     L"этот список условий и последующий отказ от гарантий должны воспроизводиться в документации и/или "
     L"других материалах, поставляемых вместе с дистрибутивом.\r\n"
     L"\r\n"
     L"ЭТА ПРОГРАММА ПРЕДОСТАВЛЯЕТСЯ ВЛАДЕЛЬЦАМИ АВТОРСКИХ ПРАВ И УЧАСТНИКАМИ «КАК ЕСТЬ», И ЛЮБЫЕ ЯВНЫЕ "
     L"ИЛИ ПОДРАЗУМЕВАЕМЫЕ ГАРАНТИИ, ВКЛЮЧАЯ, НО НЕ ОГРАНИЧИВАЯСЬ ИМИ, ПОДРАЗУМЕВАЕМЫЕ ГАРАНТИИ "
     L"КОММЕРЧЕСКОЙ ЦЕННОСТИ И ПРИГОДНОСТИ ДЛЯ КОНКРЕТНОЙ ЦЕЛИ, ОТВЕРГАЮТСЯ. НИ В КОЕМ СЛУЧАЕ ВЛАДЕЛЕЦ "
     L"АВТОРСКИХ ПРАВ ИЛИ УЧАСТНИКИ НЕ НЕСУТ ОТВЕТСТВЕННОСТИ ЗА КАКИЕ-ЛИБО ПРЯМЫЕ, КОСВЕННЫЕ, СЛУЧАЙНЫЕ, "
     L"СПЕЦИАЛЬНЫЕ, ШТРАФНЫЕ ИЛИ ПОСЛЕДУЮЩИЕ УБЫТКИ (ВКЛЮЧАЯ, НО НЕ ОГРАНИЧИВАЯСЬ ИМИ, ПРИОБРЕТЕНИЕ "
     L"ЗАМЕНЯЮЩИХ ТОВАРОВ ИЛИ УСЛУГ; ПОТЕРЮ ВОЗМОЖНОСТИ ИСПОЛЬЗОВАНИЯ, ДАННЫХ ИЛИ ПРИБЫЛИ; ИЛИ ПРЕРЫВАНИЕ "
     L"ДЕЯТЕЛЬНОСТИ), ЧЕМ БЫ ОНИ НИ БЫЛИ ВЫЗВАНЫ И НА ОСНОВАНИИ КАКОЙ БЫ ТО НИ БЫЛО ТЕОРИИ "
     L"ОТВЕТСТВЕННОСТИ — ДОГОВОРА, СТРОГОЙ ОТВЕТСТВЕННОСТИ ИЛИ ДЕЛИКТА (ВКЛЮЧАЯ НЕБРЕЖНОСТЬ И ИНЫЕ "
     L"СЛУЧАИ), — ВОЗНИКШИЕ КАКИМ-ЛИБО ОБРАЗОМ В РЕЗУЛЬТАТЕ ИСПОЛЬЗОВАНИЯ ЭТОЙ ПРОГРАММЫ, ДАЖЕ ЕСЛИ ОНИ "
     L"БЫЛИ ПРЕДУПРЕЖДЕНЫ О ВОЗМОЖНОСТИ ТАКИХ УБЫТКОВ."},
    {L"ERROR_TARGET_DIR_MESSAGE", L"Не удаётся установить Zanvo Archiver в выбранную папку. Выберите другую папку."},
    {L"IDC_TEXT_SCREEN_HEADER_LICENSE", L"Лицензионное соглашение"},
    {L"IDC_TEXT_SCREEN_HEADER_DESTINATION", L"Выбор папки установки"},
    {L"IDC_FIRST_SCREEN_TEXT", L"Самая удобная и простая программа для открытия и создания архивов"},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION", L"Интеграция с браузером"},
    {L"IDC_BUTTON_INSTALL", L"&Установить >"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_PROGRESS", L"Установка Zanvo Archiver"},
    {L"IDC_BROWSE_DIALOG_CAPTION", L"Выберите папку, в которую будет установлен Zanvo Archiver..."},
    {L"IDC_CB_TOOLBAR_INTEGRATION", L"Установить панель инструментов Zanvo в мои браузеры"},
    {L"IDC_LICENSE_CHOICE_DESCRIPTION", L"Нажимая «Установить», вы принимаете"},
    {L"IDC_SHOW_LICENSE_LINK", L" лицензионное соглашение"},
    {L"IDC_RADIOCHOOSE", L"Выбрать другую папку..."},
    {L"IDC_CHECK_EXTENSIONS", L"Добавить «Извлечь» и «Создать архив» в контекстное меню Проводника"},
    {L"IDC_CHECK_ASSOCIATIONS", L"Изменить сопоставления файлов и открывать архивы в Zanvo"},
    {L"IDC_CHECK_STATS", L"Разрешить отправку статистики для улучшения Zanvo"},
    {L"IDC_STATIC_RED_USERNADMIN", L"У текущего пользователя недостаточно прав для установки программ."},
    {L"IDC_STATIC_RED_USERNADMIN2",
     L"Установите Zanvo от имени «Администратора», иначе он может работать неправильно."},
    {L"IDC_STATIC_RED_2COPY_0",
     L"Найдены две установки Zanvo Archiver. Использовать две отдельные установки не рекомендуется."},
    {L"IDC_STATIC_RED_2COPY_1",
     L"Поэтому локальная установка вашего пользователя будет удалена, а установка для всех пользователей — "
     L"обновлена."},
    {L"IDC_STATIC_RED_LOCAL_INST_0",
     L"Будет обновлена только ваша локальная установка. Две установки сразу не рекомендуются."},
    {L"IDC_STATIC_RED_LOCAL_INST_1",
     L"Попросите администратора оставить одну установку для всех пользователей в Program Files."},
    {L"IDC_STATIC_SETUP_WIZ_0", L"Мастер проведёт вас через все этапы установки Zanvo Archiver."},
    {L"IDC_STATIC_SETUP_WIZ_1",
     L"Можно изменить папку, интеграцию и сопоставления. Для некоторых параметров нужны права администратора, но их "
     L"можно пропустить и установить Zanvo под своей учётной записью."},
    {L"IDC_BUTTON_BACKGROUND", L"В фоне"},
    {L"IDC_TEXT_UNINSTALL_CAPTION", L"Удаление Zanvo Archiver"},
    {L"IDC_TEXT_UNINSTALL_ACTION",
     L"Жаль, что Zanvo вам не подошёл. Нажмите «Удалить», чтобы удалить Zanvo Archiver с компьютера."},
    {L"IDC_BUTTON_UNINSTALL", L"Удалить"},
    {L"IDC_CB_LEAVE_MESSAGE", L"Я хочу оставить сообщение"},
    {L"IDC_TEXT_UNINSTALLED_ACTION", L"Zanvo Archiver успешно удалён."},
    {L"IDC_BUTTON_UNINSTALL2", L"ОК"},
    {L"IDC_STATIC_RED_USERNADMIN_U", L"У текущего пользователя недостаточно прав для удаления этой программы."},
    {L"IDC_STATIC_RED_USERNADMIN2_U",
     L"Удаляйте Zanvo от имени «Администратора», иначе он может удалиться не полностью."},
    {L"IDC_BUTTON_ACCEPT_CONTINUE", L"&Принять и продолжить"},
    {L"IDC_LINK_BROWSE_DESTINATION", L"Обзор..."},
    {L"IDC_BUTTON_DECLINE", L"О&тказаться"},
    {L"IDC_STATIC_GROUP_CAPTION", L"Рекомендуемые параметры"},
    {L"IDC_CB_TOOLBAR_INTEGRATION2", L"Добавить панель инструментов Zanvo во все мои браузеры"},
    {L"IDC_CB_TOOLBAR_SEARCH2", L"Искать с помощью Zanvo Search из адресной строки"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE2", L"Сделать Zanvo Search домашней страницей во всех моих браузерах"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE3", L"Открывать Zanvo Search при запуске браузера"},
    {L"IDC_CB_TOOLBAR_NEWTAB", L"Показывать Zanvo Search в новых вкладках"},
    {L"IDC_TEXT_TOOLBAR_CAPTION1", L"Панель инструментов Zanvo"},
    {L"IDC_TEXT_TOOLBAR_CAPTION2", L"Zanvo Search"},
    {L"IDC_CB_TOOLBAR_NEWTAB2", L"Показывать Zanvo Search в новых вкладках всех моих браузеров"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION2",
     L"Снимите флажки с ненужных параметров. Если снять все, браузеры останутся без изменений."},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION2", L"Настройки браузера"},
    {L"IDC_TEXT_DESCR_LICENSE_EULA",
     L"Устанавливая программу, вы принимаете Лицензионное соглашение и Политику конфиденциальности."},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS_UNINSTALL",
     L"Чтобы завершить удаление Zanvo Archiver, необходимо перезагрузить компьютер. Перезагрузить его сейчас?"},
    {L"IDC_CB_BAIDU", L"Сделать Baidu поисковой системой"},
    {L"IDC_TEXT_DESCRIPTION_BAIDU", L"Baidu ищет в интернете на китайском языке быстро и бесплатно."},
    {L"IDC_CB_HAO", L"Сделать hao123 домашней страницей"},
    {L"IDC_TEXT_DESCRIPTION_HAO", L"hao123 открывает самые популярные китайские сайты одним щелчком."},
};

}  // namespace

// The language's own name is "Русский"; a misspelt "Руский" would look
// careless to every Russian reader of a language list.
const Language kLanguageRussian = {kStrings, static_cast<int32_t>(std::size(kStrings)), 155, L"Русский", "ru"};
