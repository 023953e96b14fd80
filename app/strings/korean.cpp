// Korean. Mnemonics follow the Korean convention of a Latin letter in
// parentheses after the word: "취소(&C)".
#include <iterator>

#include "app/string_tables.h"

namespace {

const StringPair kStrings[] = {
    {L"IDC_CB_RUN_PROGRAM", L"지금 Zanvo Archiver 실행"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION",
     L"Zanvo Archiver가 웹 브라우저에서 변경할 수 있는 항목을 선택하세요. 이 설정은 나중에 바꿀 수 "
     L"있습니다."},
    {L"IDC_LINK_TOOLBAR_PP", L"개인정보 처리방침"},
    {L"IDC_TEXT_SCREEN_HEADER_UNINSTALL_PROGRESS", L"Zanvo Archiver 제거 중"},
    {L"IDC_CB_ACCEPT_LICENSE", L"사용권 계약의 조건에 동의합니다(&A)"},
    {L"IDC_LINK_DECLINE", L"거부"},
    {L"IDC_BUTTON_NEXT", L"설치 >"},
    {L"WARING_TARGET_DIR_IS_NOT_EMPTY",
     L"선택한 폴더가 비어 있지 않습니다. 폴더 안의 파일이 바뀔 수 있습니다. 계속하시겠습니까?"},
    {L"IDC_TEXT_SCREEN_HEADER_FINAL", L"설치 완료"},
    {L"IDC_BUTTON_BROWSE_DESTINATION", L"찾아보기(&R)..."},
    {L"IDC_TEXT_INSTALL_OVERALL", L"전체 진행률"},
    {L"IDC_RADIO_REBOOT_LATER", L"나중에 직접 다시 시작하겠습니다"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS",
     L"Zanvo Archiver 설치를 완료하려면 컴퓨터를 다시 시작해야 합니다. 지금 다시 시작하시겠습니까?"},
    {L"IDC_TEXT_AVAILABLE_IN_GB", L"사용 가능한 공간: %0.1fGB"},
    {L"IDC_RADIO_DEFAULT_INSTALL", L"기본 설치(권장)(&D)"},
    {L"IDC_CB_TOOLBAR_SEARCH", L"Zanvo Search를 기본 검색 엔진으로 설정"},
    {L"IDC_RADIO_REBOOT_NOW", L"지금 다시 시작"},
    {L"IDC_TEXT_SCREEN_HEADER_LANGUAGE", L"언어 선택"},
    {L"IDC_BUTTON_BACK", L"< 뒤로(&B)"},
    {L"IDC_TEXT_REQUIRED_IN_MB", L"필요한 공간: %0.1fMB"},
    {L"IDC_TEXT_FINAL_GRATITUDE", L"Zanvo Archiver를 선택해 주셔서 감사합니다!"},
    {L"IDC_BUTTON_CANCEL", L"취소(&C)"},
    {L"ABORT_CONFIRMATION", L"Zanvo Archiver 설치 프로그램을 종료하시겠습니까?"},
    {L"IDC_GRB_DESTINATION", L"대상 폴더"},
    {L"IDC_TEXT_TOOLBAR_TOP", L"웹 브라우저를 더 알차게 활용하세요"},
    {L"IDC_TEXT_INSTRUCTION_TOP", L"Zanvo Archiver를 다음 폴더에 설치합니다."},
    {L"IDC_BUTTON_FINISH", L"마침(&F)"},
    {L"APPLICATION_NAME", L"Zanvo Archiver"},
    {L"IDC_TEXT_INSTRUCTION_BOTTOM", L"설치를 시작하려면 [설치]를 클릭하세요."},
    {L"IDC_TEXT_DESTINATION_INSTRUCTION", L"다른 폴더에 설치하려면 [찾아보기]를 클릭하여 폴더를 선택하세요."},
    {L"IDC_BUTTON_AGREE", L"동의함(&A)"},
    {L"IDC_LINK_TOOLBAR_EULA", L"최종 사용자 사용권 계약"},
    {L"IDC_RADIO_CUSTOM_INSTALL", L"사용자 지정 설치(고급)(&C)"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE", L"Zanvo Search를 홈페이지로 설정"},
    {L"ACTION_DONE", L"완료"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_TYPE", L"설치 유형"},
    {L"IDC_EDIT_LICENSE",
     L"Copyright (c) 2026 Kelvarion Ltd\r\n"
     L"모든 권리 보유.\r\n"
     L"\r\n"
     L"다음 조건을 충족하는 경우에 한하여, 수정 여부와 관계없이 소스 형태와 바이너리 형태로 재배포하고 "
     L"사용하는 것을 허용합니다.\r\n"
     L"\r\n"
     L"1. 소스 코드를 재배포할 때에는 위의 저작권 고지, 이 조건 목록 및 아래의 면책 조항을 유지해야 "
     L"합니다.\r\n"
     L"\r\n"
     L"2. 바이너리 형태로 재배포할 때에는 배포물과 함께 제공되는 문서 및/또는 기타 자료에 위의 저작권 고지, "
     L"이 조건 목록 및 아래의 면책 조항을 포함해야 합니다.\r\n"
     L"\r\n"
     L"이 소프트웨어는 저작권자와 기여자가 \"있는 그대로\" 제공하며, 상품성 및 특정 목적에의 적합성에 "
     L"대한 묵시적 보증을 포함하되 이에 국한되지 않는 모든 명시적 또는 묵시적 보증을 부인합니다. 저작권자나 "
     L"기여자는 어떠한 경우에도, 그 원인이 무엇이든, 그리고 계약, 엄격 책임 또는 불법 행위(과실 등을 포함) "
     L"중 어떠한 책임 이론에 근거하든, 이 소프트웨어의 사용으로 인해 어떤 방식으로든 발생한 직접적, 간접적, "
     L"부수적, 특별, 징벌적 또는 결과적 손해(대체 상품 또는 서비스의 조달, 사용 손실, 데이터 손실, 이익 "
     L"손실 또는 영업 중단을 포함하되 이에 국한되지 않음)에 대해 책임을 지지 않으며, 이는 그러한 손해의 "
     L"가능성을 사전에 알고 있었더라도 마찬가지입니다."},
    {L"ERROR_TARGET_DIR_MESSAGE",
     L"선택한 폴더에는 Zanvo Archiver를 설치할 수 없습니다. 다른 폴더를 선택하세요."},
    {L"IDC_TEXT_SCREEN_HEADER_LICENSE", L"사용권 계약"},
    {L"IDC_TEXT_SCREEN_HEADER_DESTINATION", L"설치 위치 선택"},
    {L"IDC_FIRST_SCREEN_TEXT", L"압축 파일을 열고 만드는 가장 쉽고 편리한 프로그램"},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION", L"브라우저 통합"},
    {L"IDC_BUTTON_INSTALL", L"설치(&I) >"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_PROGRESS", L"Zanvo Archiver 설치 중"},
    {L"IDC_BROWSE_DIALOG_CAPTION", L"Zanvo Archiver를 설치할 폴더를 선택하세요..."},
    {L"IDC_CB_TOOLBAR_INTEGRATION", L"웹 브라우저에 Zanvo 도구 모음 설치"},
    {L"IDC_LICENSE_CHOICE_DESCRIPTION", L"[설치]를 클릭하면 다음 문서에 동의하게 됩니다:"},
    {L"IDC_SHOW_LICENSE_LINK", L" 사용권 계약"},
    {L"IDC_RADIOCHOOSE", L"다른 폴더 선택..."},
    {L"IDC_CHECK_EXTENSIONS", L"탐색기 바로 가기 메뉴에 \"압축 풀기\" 및 \"압축 파일 만들기\" 항목 추가"},
    {L"IDC_CHECK_ASSOCIATIONS", L"파일 연결을 변경하고 Zanvo로 압축 파일 열기"},
    {L"IDC_CHECK_STATS", L"Zanvo 개선을 위한 통계 데이터 전송에 동의합니다"},
    {L"IDC_STATIC_RED_USERNADMIN", L"현재 사용자에게는 새 소프트웨어를 설치할 권한이 없습니다."},
    {L"IDC_STATIC_RED_USERNADMIN2", L"Zanvo를 \"관리자\" 권한으로 설치하는 것이 좋습니다. 그렇지 않으면 제대로 작동하지 않을 수 있습니다."},
    {L"IDC_STATIC_RED_2COPY_0", L"Zanvo Archiver가 두 곳에 설치되어 있습니다. 설치본을 두 개 따로 사용하는 것은 권장하지 않습니다."},
    {L"IDC_STATIC_RED_2COPY_1", L"따라서 현재 사용자의 로컬 설치본은 제거되고, 모든 사용자용 설치본이 업데이트됩니다."},
    {L"IDC_STATIC_RED_LOCAL_INST_0", L"현재 사용자의 로컬 설치본만 업데이트됩니다. 설치본을 두 개 따로 사용하는 것은 권장하지 않습니다."},
    {L"IDC_STATIC_RED_LOCAL_INST_1", L"Program Files에 모든 사용자용 설치본 하나만 남기도록 관리자에게 요청하세요."},
    {L"IDC_STATIC_SETUP_WIZ_0", L"이 마법사가 Zanvo Archiver 설치 과정을 안내합니다."},
    {L"IDC_STATIC_SETUP_WIZ_1",
     L"설치 경로, 통합 및 연결 옵션을 변경할 수 있습니다. 일부 옵션에는 관리자 권한이 필요하지만, 건너뛰고 사용자 계정으로 Zanvo를 설치할 수도 있습니다."},
    {L"IDC_BUTTON_BACKGROUND", L"백그라운드"},
    {L"IDC_TEXT_UNINSTALL_CAPTION", L"Zanvo Archiver 제거"},
    {L"IDC_TEXT_UNINSTALL_ACTION", L"Zanvo가 도움이 되지 못해 죄송합니다. 컴퓨터에서 Zanvo Archiver를 제거하려면 [제거]를 클릭하세요."},
    {L"IDC_BUTTON_UNINSTALL", L"제거"},
    {L"IDC_CB_LEAVE_MESSAGE", L"메시지를 남기겠습니다"},
    {L"IDC_TEXT_UNINSTALLED_ACTION", L"Zanvo Archiver가 제거되었습니다."},
    {L"IDC_BUTTON_UNINSTALL2", L"확인"},
    {L"IDC_STATIC_RED_USERNADMIN_U", L"현재 사용자에게는 이 소프트웨어를 제거할 권한이 없습니다."},
    {L"IDC_STATIC_RED_USERNADMIN2_U", L"Zanvo를 \"관리자\" 권한으로 제거하는 것이 좋습니다. 그렇지 않으면 제대로 제거되지 않을 수 있습니다."},
    {L"IDC_BUTTON_ACCEPT_CONTINUE", L"동의 후 계속(&A)"},
    {L"IDC_LINK_BROWSE_DESTINATION", L"찾아보기..."},
    {L"IDC_BUTTON_DECLINE", L"거부(&D)"},
    {L"IDC_STATIC_GROUP_CAPTION", L"권장 옵션"},
    {L"IDC_CB_TOOLBAR_INTEGRATION2", L"모든 웹 브라우저에 Zanvo 도구 모음 추가"},
    {L"IDC_CB_TOOLBAR_SEARCH2", L"주소 표시줄에서 Zanvo Search로 검색"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE2", L"모든 웹 브라우저의 홈페이지를 Zanvo Search로 설정"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE3", L"웹 브라우저를 시작할 때 Zanvo Search 열기"},
    {L"IDC_CB_TOOLBAR_NEWTAB", L"새 탭에 Zanvo Search 표시"},
    {L"IDC_TEXT_TOOLBAR_CAPTION1", L"Zanvo 도구 모음"},
    {L"IDC_TEXT_TOOLBAR_CAPTION2", L"Zanvo Search"},
    {L"IDC_CB_TOOLBAR_NEWTAB2", L"모든 웹 브라우저의 새 탭에 Zanvo Search 표시"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION2", L"원하지 않는 옵션은 선택을 해제하세요. 모두 해제하면 웹 브라우저는 그대로 유지됩니다."},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION2", L"브라우저 설정"},
    {L"IDC_TEXT_DESCR_LICENSE_EULA", L"설치하면 최종 사용자 사용권 계약 및 개인정보 처리방침에 동의하는 것으로 간주됩니다."},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS_UNINSTALL", L"Zanvo Archiver 제거를 완료하려면 컴퓨터를 다시 시작해야 합니다. 지금 다시 시작하시겠습니까?"},
    {L"IDC_CB_BAIDU", L"Baidu를 검색 엔진으로 설정"},
    {L"IDC_TEXT_DESCRIPTION_BAIDU", L"Baidu는 중국어 웹을 빠르고 무료로 검색합니다."},
    {L"IDC_CB_HAO", L"hao123을 홈페이지로 설정"},
    {L"IDC_TEXT_DESCRIPTION_HAO", L"hao123은 가장 인기 있는 중국 웹사이트를 클릭 한 번으로 엽니다."},
};

}  // namespace

const Language kLanguageKorean = {kStrings, static_cast<int32_t>(std::size(kStrings)), 151, L"한국어", "ko"};
