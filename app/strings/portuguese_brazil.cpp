// Portuguese as written in Brazil.
#include <iterator>

#include "app/string_tables.h"

namespace {

const StringPair kStrings[] = {
    {L"IDC_CB_RUN_PROGRAM", L"Executar o Zanvo Archiver agora"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION",
     L"Escolha o que o Zanvo Archiver pode alterar nos seus navegadores. Você poderá mudar essas "
     L"configurações depois."},
    {L"IDC_LINK_TOOLBAR_PP", L"Política de Privacidade"},
    {L"IDC_TEXT_SCREEN_HEADER_UNINSTALL_PROGRESS", L"Desinstalando o Zanvo Archiver"},
    {L"IDC_CB_ACCEPT_LICENSE", L"&Aceito os termos do Contrato de Licença"},
    {L"IDC_LINK_DECLINE", L"Recusar"},
    {L"IDC_BUTTON_NEXT", L"Instalar >"},
    {L"WARING_TARGET_DIR_IS_NOT_EMPTY",
     L"A pasta selecionada não está vazia. Os arquivos que ela contém podem ser substituídos. Deseja "
     L"continuar?"},
    {L"IDC_TEXT_SCREEN_HEADER_FINAL", L"Instalação concluída"},
    {L"IDC_BUTTON_BROWSE_DESTINATION", L"&Procurar..."},
    {L"IDC_TEXT_INSTALL_OVERALL", L"Progresso geral"},
    {L"IDC_RADIO_REBOOT_LATER", L"Quero reiniciar o computador manualmente mais tarde"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS",
     L"O computador precisa ser reiniciado para concluir a instalação do Zanvo Archiver. Deseja reiniciar "
     L"agora?"},
    {L"IDC_TEXT_AVAILABLE_IN_GB", L"Espaço disponível: %0.1f GB"},
    {L"IDC_RADIO_DEFAULT_INSTALL", L"Instalação &padrão (recomendada)"},
    {L"IDC_CB_TOOLBAR_SEARCH", L"Usar o Zanvo Search como meu mecanismo de pesquisa padrão"},
    {L"IDC_RADIO_REBOOT_NOW", L"Reiniciar agora"},
    {L"IDC_TEXT_SCREEN_HEADER_LANGUAGE", L"Escolha do idioma"},
    {L"IDC_BUTTON_BACK", L"< &Voltar"},
    {L"IDC_TEXT_REQUIRED_IN_MB", L"Espaço necessário: %0.1f MB"},
    {L"IDC_TEXT_FINAL_GRATITUDE", L"Obrigado por escolher o Zanvo Archiver!"},
    {L"IDC_BUTTON_CANCEL", L"&Cancelar"},
    {L"ABORT_CONFIRMATION", L"Tem certeza de que deseja sair da instalação do Zanvo Archiver?"},
    {L"IDC_GRB_DESTINATION", L"Pasta de destino"},
    {L"IDC_TEXT_TOOLBAR_TOP", L"Aproveite ao máximo o seu navegador"},
    {L"IDC_TEXT_INSTRUCTION_TOP", L"O instalador vai instalar o Zanvo Archiver na pasta a seguir."},
    {L"IDC_BUTTON_FINISH", L"&Concluir"},
    {L"APPLICATION_NAME", L"Zanvo Archiver"},
    {L"IDC_TEXT_INSTRUCTION_BOTTOM", L"Clique em Instalar para iniciar a instalação."},
    {L"IDC_TEXT_DESTINATION_INSTRUCTION",
     L"Para instalar em outra pasta, clique em Procurar e selecione a pasta desejada."},
    {L"IDC_BUTTON_AGREE", L"&Aceito"},
    {L"IDC_LINK_TOOLBAR_EULA", L"Contrato de Licença do Usuário Final"},
    {L"IDC_RADIO_CUSTOM_INSTALL", L"Instalação p&ersonalizada (avançada)"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE", L"Usar o Zanvo Search como minha página inicial"},
    {L"ACTION_DONE", L"Concluído"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_TYPE", L"Tipo de instalação"},
    {L"IDC_EDIT_LICENSE",
     L"Copyright (c) 2026 Kelvarion Ltd\r\n"
     L"Todos os direitos reservados.\r\n"
     L"\r\n"
     L"A redistribuição e o uso nas formas de código-fonte e binária, com ou sem modificações, são "
     L"permitidos desde que as seguintes condições sejam atendidas:\r\n"
     L"\r\n"
     L"1. As redistribuições do código-fonte devem manter o aviso de copyright acima, esta lista de "
     L"condições e a isenção de responsabilidade a seguir.\r\n"
     L"\r\n"
     L"2. As redistribuições na forma binária devem reproduzir o aviso de copyright acima, esta lista de "
     L"condições e a isenção de responsabilidade a seguir na documentação e/ou em outros materiais "
     L"fornecidos com a distribuição.\r\n"
     L"\r\n"
     L"ESTE SOFTWARE É FORNECIDO PELOS DETENTORES DOS DIREITOS AUTORAIS E COLABORADORES \"NO ESTADO EM QUE "
     L"SE ENCONTRA\", E QUAISQUER GARANTIAS EXPRESSAS OU IMPLÍCITAS, INCLUINDO, MAS NÃO SE LIMITANDO A, AS "
     L"GARANTIAS IMPLÍCITAS DE COMERCIALIZAÇÃO E ADEQUAÇÃO A UM DETERMINADO FIM, SÃO REJEITADAS. EM NENHUMA "
     L"HIPÓTESE O DETENTOR DOS DIREITOS AUTORAIS OU OS COLABORADORES SERÃO RESPONSÁVEIS POR QUAISQUER DANOS "
     L"DIRETOS, INDIRETOS, INCIDENTAIS, ESPECIAIS, EXEMPLARES OU CONSEQUENCIAIS (INCLUINDO, MAS NÃO SE "
     L"LIMITANDO A, AQUISIÇÃO DE BENS OU SERVIÇOS SUBSTITUTOS; PERDA DE USO, DE DADOS OU DE LUCROS; OU "
     L"INTERRUPÇÃO DE NEGÓCIOS), QUALQUER QUE SEJA A CAUSA E QUALQUER QUE SEJA A TEORIA DE RESPONSABILIDADE, "
     L"SEJA CONTRATUAL, OBJETIVA OU EXTRACONTRATUAL (INCLUINDO NEGLIGÊNCIA OU OUTRA), DECORRENTES DE "
     L"QUALQUER FORMA DO USO DESTE SOFTWARE, MESMO QUE AVISADOS DA POSSIBILIDADE DE TAIS DANOS."},
    {L"ERROR_TARGET_DIR_MESSAGE",
     L"Não é possível instalar o Zanvo Archiver na pasta selecionada. Selecione outra pasta."},
    {L"IDC_TEXT_SCREEN_HEADER_LICENSE", L"Contrato de Licença"},
    {L"IDC_TEXT_SCREEN_HEADER_DESTINATION", L"Escolha o local de instalação"},
    {L"IDC_FIRST_SCREEN_TEXT", L"O programa mais simples e fácil de usar para abrir e criar arquivos compactados"},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION", L"Integração com o navegador"},
    {L"IDC_BUTTON_INSTALL", L"&Instalar >"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_PROGRESS", L"Instalando o Zanvo Archiver"},
    {L"IDC_BROWSE_DIALOG_CAPTION", L"Selecione a pasta de destino do Zanvo Archiver..."},
    {L"IDC_CB_TOOLBAR_INTEGRATION", L"Instalar a barra de ferramentas do Zanvo nos meus navegadores"},
    {L"IDC_LICENSE_CHOICE_DESCRIPTION", L"Ao clicar em \"Instalar\", você aceita o"},
    {L"IDC_SHOW_LICENSE_LINK", L" Contrato de Licença"},
    {L"IDC_RADIOCHOOSE", L"Selecionar outra pasta..."},
    {L"IDC_CHECK_EXTENSIONS", L"Incluir \"Extrair\" e \"Criar arquivo compactado\" no menu de contexto do Explorador"},
    {L"IDC_CHECK_ASSOCIATIONS", L"Alterar as associações de arquivos e abrir arquivos compactados com o Zanvo"},
    {L"IDC_CHECK_STATS", L"Concordo em enviar dados estatísticos para melhorar o Zanvo"},
    {L"IDC_STATIC_RED_USERNADMIN", L"Seu usuário não tem permissões suficientes para instalar novos programas."},
    {L"IDC_STATIC_RED_USERNADMIN2",
     L"Recomendamos instalar o Zanvo como “Administrador”; caso contrário, ele pode não funcionar bem."},
    {L"IDC_STATIC_RED_2COPY_0",
     L"Encontramos duas instalações do Zanvo Archiver. Não é recomendável usar duas instalações separadas."},
    {L"IDC_STATIC_RED_2COPY_1",
     L"Por isso, a instalação local do seu usuário será desinstalada, e a outra instalação, para todos os usuários, "
     L"será atualizada."},
    {L"IDC_STATIC_RED_LOCAL_INST_0",
     L"Apenas a instalação local do seu usuário será atualizada. Não é recomendável usar duas instalações separadas."},
    {L"IDC_STATIC_RED_LOCAL_INST_1",
     L"Peça ao administrador para manter só uma instalação para todos os usuários em Arquivos de Programas."},
    {L"IDC_STATIC_SETUP_WIZ_0", L"Este assistente vai guiar você pelo processo de instalação do Zanvo Archiver."},
    {L"IDC_STATIC_SETUP_WIZ_1",
     L"Você pode alterar a pasta, a integração e as associações. Algumas opções exigem direitos de administrador, "
     L"mas você pode ignorá-las e instalar o Zanvo com sua conta."},
    {L"IDC_BUTTON_BACKGROUND", L"Ocultar"},
    {L"IDC_TEXT_UNINSTALL_CAPTION", L"Desinstalando o Zanvo Archiver"},
    {L"IDC_TEXT_UNINSTALL_ACTION",
     L"Lamentamos que o Zanvo não tenha atendido você. Clique em \"Desinstalar\" para remover o Zanvo Archiver do "
     L"computador."},
    {L"IDC_BUTTON_UNINSTALL", L"Desinstalar"},
    {L"IDC_CB_LEAVE_MESSAGE", L"Quero deixar uma mensagem"},
    {L"IDC_TEXT_UNINSTALLED_ACTION", L"O Zanvo Archiver foi desinstalado com êxito."},
    {L"IDC_BUTTON_UNINSTALL2", L"OK"},
    {L"IDC_STATIC_RED_USERNADMIN_U", L"Seu usuário não tem permissões suficientes para desinstalar este programa."},
    {L"IDC_STATIC_RED_USERNADMIN2_U",
     L"Recomendamos desinstalar o Zanvo como “Administrador”; caso contrário, a remoção pode falhar."},
    {L"IDC_BUTTON_ACCEPT_CONTINUE", L"&Aceitar e continuar"},
    {L"IDC_LINK_BROWSE_DESTINATION", L"Procurar..."},
    {L"IDC_BUTTON_DECLINE", L"&Recusar"},
    {L"IDC_STATIC_GROUP_CAPTION", L"Opções recomendadas"},
    {L"IDC_CB_TOOLBAR_INTEGRATION2", L"Adicionar a barra de ferramentas do Zanvo a todos os meus navegadores"},
    {L"IDC_CB_TOOLBAR_SEARCH2", L"Pesquisar com o Zanvo Search pela barra de endereços"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE2", L"Usar o Zanvo Search como página inicial de todos os meus navegadores"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE3", L"Abrir o Zanvo Search quando meu navegador for iniciado"},
    {L"IDC_CB_TOOLBAR_NEWTAB", L"Mostrar o Zanvo Search em novas guias"},
    {L"IDC_TEXT_TOOLBAR_CAPTION1", L"Barra de ferramentas do Zanvo"},
    {L"IDC_TEXT_TOOLBAR_CAPTION2", L"Zanvo Search"},
    {L"IDC_CB_TOOLBAR_NEWTAB2", L"Mostrar o Zanvo Search em novas guias de todos os meus navegadores"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION2",
     L"Desmarque as opções que não quiser. Se desmarcar todas, seus navegadores continuarão como estão."},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION2", L"Configurações do navegador"},
    {L"IDC_TEXT_DESCR_LICENSE_EULA",
     L"Ao instalar, você aceita o Contrato de Licença do Usuário Final e a Política de Privacidade."},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS_UNINSTALL",
     L"O computador precisa ser reiniciado para concluir a remoção do Zanvo Archiver. Deseja reiniciar agora?"},
    {L"IDC_CB_BAIDU", L"Usar o Baidu como meu mecanismo de pesquisa"},
    {L"IDC_TEXT_DESCRIPTION_BAIDU", L"O Baidu pesquisa na web em chinês, com rapidez e de graça."},
    {L"IDC_CB_HAO", L"Usar o hao123 como minha página inicial"},
    {L"IDC_TEXT_DESCRIPTION_HAO", L"O hao123 abre os sites chineses mais populares com um clique."},
};

}  // namespace

const Language kLanguagePortugueseBrazil = {kStrings, static_cast<int32_t>(std::size(kStrings)), 154,
                                            L"Português (Brasil)", "pt_br"};
