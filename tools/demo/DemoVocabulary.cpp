/*
 * Holds the fixed Brazilian Portuguese word pools of the demo and the generators that combine them
 * with DemoRandom into names, addresses, phone numbers, company names and ticket texts. Each
 * generator draws its random values in a fixed order, so for one seed its output depends on that
 * order and on the exact content and length of every pool. Reordering draws, or adding or removing
 * an entry, shifts every later value in the database. The pools are function-local statics built
 * on first use, returned by reference and kept in an anonymous namespace, so they are reached only
 * through the generators below.
 */
#include "DemoVocabulary.h"

#include "DemoRandom.h"

#include <vector>

namespace DemoVocabulary {

namespace {

const std::vector<City>& cities()
{
    // Each entry gives a city, its state, its area code and the inclusive range Cep draws the
    // first five CEP digits from. São Paulo is listed twice with two ranges, so it is picked twice
    // as often as any other city.
    static const std::vector<City> list = {
        {QStringLiteral("São Paulo"), QStringLiteral("SP"), QStringLiteral("11"), 1000, 5999},
        {QStringLiteral("São Paulo"), QStringLiteral("SP"), QStringLiteral("11"), 8000, 8499},
        {QStringLiteral("Guarulhos"), QStringLiteral("SP"), QStringLiteral("11"), 7000, 7399},
        {QStringLiteral("Osasco"), QStringLiteral("SP"), QStringLiteral("11"), 6000, 6299},
        {QStringLiteral("São Bernardo do Campo"), QStringLiteral("SP"), QStringLiteral("11"), 9600, 9899},
        {QStringLiteral("Campinas"), QStringLiteral("SP"), QStringLiteral("19"), 13000, 13139},
        {QStringLiteral("Santos"), QStringLiteral("SP"), QStringLiteral("13"), 11000, 11099},
        {QStringLiteral("Ribeirão Preto"), QStringLiteral("SP"), QStringLiteral("16"), 14000, 14114},
        {QStringLiteral("Sorocaba"), QStringLiteral("SP"), QStringLiteral("15"), 18000, 18109},
        {QStringLiteral("São José dos Campos"), QStringLiteral("SP"), QStringLiteral("12"), 12200, 12248},
        {QStringLiteral("Jundiaí"), QStringLiteral("SP"), QStringLiteral("11"), 13200, 13219},
        {QStringLiteral("Rio de Janeiro"), QStringLiteral("RJ"), QStringLiteral("21"), 20000, 23799},
        {QStringLiteral("Niterói"), QStringLiteral("RJ"), QStringLiteral("21"), 24000, 24399},
        {QStringLiteral("Petrópolis"), QStringLiteral("RJ"), QStringLiteral("24"), 25600, 25779},
        {QStringLiteral("Belo Horizonte"), QStringLiteral("MG"), QStringLiteral("31"), 30000, 31999},
        {QStringLiteral("Contagem"), QStringLiteral("MG"), QStringLiteral("31"), 32000, 32399},
        {QStringLiteral("Uberlândia"), QStringLiteral("MG"), QStringLiteral("34"), 38400, 38419},
        {QStringLiteral("Juiz de Fora"), QStringLiteral("MG"), QStringLiteral("32"), 36000, 36099},
        {QStringLiteral("Vitória"), QStringLiteral("ES"), QStringLiteral("27"), 29000, 29099},
        {QStringLiteral("Curitiba"), QStringLiteral("PR"), QStringLiteral("41"), 80000, 82999},
        {QStringLiteral("Londrina"), QStringLiteral("PR"), QStringLiteral("43"), 86000, 86099},
        {QStringLiteral("Maringá"), QStringLiteral("PR"), QStringLiteral("44"), 87000, 87099},
        {QStringLiteral("Porto Alegre"), QStringLiteral("RS"), QStringLiteral("51"), 90000, 91999},
        {QStringLiteral("Caxias do Sul"), QStringLiteral("RS"), QStringLiteral("54"), 95000, 95124},
        {QStringLiteral("Florianópolis"), QStringLiteral("SC"), QStringLiteral("48"), 88000, 88099},
        {QStringLiteral("Joinville"), QStringLiteral("SC"), QStringLiteral("47"), 89200, 89239},
        {QStringLiteral("Blumenau"), QStringLiteral("SC"), QStringLiteral("47"), 89000, 89099},
        {QStringLiteral("Salvador"), QStringLiteral("BA"), QStringLiteral("71"), 40000, 42599},
        {QStringLiteral("Feira de Santana"), QStringLiteral("BA"), QStringLiteral("75"), 44000, 44099},
        {QStringLiteral("Recife"), QStringLiteral("PE"), QStringLiteral("81"), 50000, 52999},
        {QStringLiteral("Fortaleza"), QStringLiteral("CE"), QStringLiteral("85"), 60000, 61599},
        {QStringLiteral("Natal"), QStringLiteral("RN"), QStringLiteral("84"), 59000, 59139},
        {QStringLiteral("João Pessoa"), QStringLiteral("PB"), QStringLiteral("83"), 58000, 58099},
        {QStringLiteral("Maceió"), QStringLiteral("AL"), QStringLiteral("82"), 57000, 57099},
        {QStringLiteral("São Luís"), QStringLiteral("MA"), QStringLiteral("98"), 65000, 65109},
        {QStringLiteral("Belém"), QStringLiteral("PA"), QStringLiteral("91"), 66000, 66999},
        {QStringLiteral("Manaus"), QStringLiteral("AM"), QStringLiteral("92"), 69000, 69099},
        {QStringLiteral("Goiânia"), QStringLiteral("GO"), QStringLiteral("62"), 74000, 74899},
        {QStringLiteral("Brasília"), QStringLiteral("DF"), QStringLiteral("61"), 70000, 72799},
        {QStringLiteral("Campo Grande"), QStringLiteral("MS"), QStringLiteral("67"), 79000, 79129},
        {QStringLiteral("Cuiabá"), QStringLiteral("MT"), QStringLiteral("65"), 78000, 78109},
    };
    // The list has static storage, so references handed out by RandomCity stay valid for the whole
    // run.
    return list;
}

const QStringList& femaleNames()
{
    // Both first-name pools hold 22 names. PersonName draws the sex first and then picks from the
    // matching pool.
    static const QStringList list = {
        QStringLiteral("Ana"),      QStringLiteral("Beatriz"),  QStringLiteral("Camila"),   QStringLiteral("Daniela"),
        QStringLiteral("Eduarda"),  QStringLiteral("Fernanda"), QStringLiteral("Gabriela"), QStringLiteral("Helena"),
        QStringLiteral("Isabela"),  QStringLiteral("Juliana"),  QStringLiteral("Larissa"),  QStringLiteral("Mariana"),
        QStringLiteral("Natália"),  QStringLiteral("Patrícia"), QStringLiteral("Renata"),   QStringLiteral("Simone"),
        QStringLiteral("Tatiane"),  QStringLiteral("Vanessa"),  QStringLiteral("Luciana"),  QStringLiteral("Cláudia"),
        QStringLiteral("Aline"),    QStringLiteral("Débora"),
    };
    return list;
}

const QStringList& maleNames()
{
    static const QStringList list = {
        QStringLiteral("André"),    QStringLiteral("Bruno"),    QStringLiteral("Carlos"),   QStringLiteral("Diego"),
        QStringLiteral("Eduardo"),  QStringLiteral("Felipe"),   QStringLiteral("Gustavo"),  QStringLiteral("Henrique"),
        QStringLiteral("Igor"),     QStringLiteral("João"),     QStringLiteral("José"),     QStringLiteral("Leonardo"),
        QStringLiteral("Marcelo"),  QStringLiteral("Marcos"),   QStringLiteral("Paulo"),    QStringLiteral("Rafael"),
        QStringLiteral("Rodrigo"),  QStringLiteral("Sérgio"),   QStringLiteral("Thiago"),   QStringLiteral("Vinícius"),
        QStringLiteral("Antônio"),  QStringLiteral("Fábio"),
    };
    return list;
}

const QStringList& femaleSecondNames()
{
    // Fernanda is also a first name here, and Carlos, Henrique, Eduardo and Antônio appear among
    // the male first names; PersonName skips a second name equal to the first.
    static const QStringList list = {QStringLiteral("Paula"), QStringLiteral("Cristina"), QStringLiteral("Maria"),
                                     QStringLiteral("Luiza"), QStringLiteral("Carolina"), QStringLiteral("Fernanda")};
    return list;
}

const QStringList& maleSecondNames()
{
    static const QStringList list = {QStringLiteral("Carlos"), QStringLiteral("Henrique"), QStringLiteral("Augusto"),
                                     QStringLiteral("Eduardo"), QStringLiteral("Antônio"), QStringLiteral("Roberto")};
    return list;
}

const QStringList& surnames()
{
    // Forty-eight surnames, used for people, for the distinctive part of company names and for
    // partner names.
    static const QStringList list = {
        QStringLiteral("Silva"),     QStringLiteral("Santos"),    QStringLiteral("Oliveira"),  QStringLiteral("Souza"),
        QStringLiteral("Rodrigues"), QStringLiteral("Ferreira"),  QStringLiteral("Alves"),     QStringLiteral("Pereira"),
        QStringLiteral("Lima"),      QStringLiteral("Gomes"),     QStringLiteral("Costa"),     QStringLiteral("Ribeiro"),
        QStringLiteral("Martins"),   QStringLiteral("Carvalho"),  QStringLiteral("Almeida"),   QStringLiteral("Lopes"),
        QStringLiteral("Soares"),    QStringLiteral("Fernandes"), QStringLiteral("Vieira"),    QStringLiteral("Barbosa"),
        QStringLiteral("Rocha"),     QStringLiteral("Dias"),      QStringLiteral("Nascimento"), QStringLiteral("Andrade"),
        QStringLiteral("Moreira"),   QStringLiteral("Nunes"),     QStringLiteral("Marques"),   QStringLiteral("Machado"),
        QStringLiteral("Mendes"),    QStringLiteral("Freitas"),   QStringLiteral("Cardoso"),   QStringLiteral("Ramos"),
        QStringLiteral("Gonçalves"), QStringLiteral("Santana"),   QStringLiteral("Teixeira"),  QStringLiteral("Araújo"),
        QStringLiteral("Correia"),   QStringLiteral("Batista"),   QStringLiteral("Campos"),    QStringLiteral("Monteiro"),
        QStringLiteral("Pinto"),     QStringLiteral("Moura"),     QStringLiteral("Cavalcanti"), QStringLiteral("Brandão"),
        QStringLiteral("Azevedo"),   QStringLiteral("Prado"),     QStringLiteral("Queiroz"),   QStringLiteral("Xavier"),
    };
    return list;
}

const QStringList& streetKinds()
{
    // Repeats weight the pick: Rua comes up 3 times in 9, Avenida 2 in 9 and each other kind 1 in
    // 9.
    static const QStringList list = {QStringLiteral("Rua"), QStringLiteral("Rua"), QStringLiteral("Rua"),
                                     QStringLiteral("Avenida"), QStringLiteral("Avenida"), QStringLiteral("Alameda"),
                                     QStringLiteral("Travessa"), QStringLiteral("Praça"), QStringLiteral("Rodovia")};
    return list;
}

const QStringList& streetNames()
{
    // Names carry their own article (da, das, dos) where Portuguese needs one, because Street
    // joins the kind and the name with a single blank.
    static const QStringList list = {
        QStringLiteral("Sete de Setembro"),     QStringLiteral("XV de Novembro"),    QStringLiteral("Brasil"),
        QStringLiteral("Paulista"),             QStringLiteral("Presidente Vargas"), QStringLiteral("Tiradentes"),
        QStringLiteral("Dom Pedro II"),         QStringLiteral("Marechal Deodoro"),  QStringLiteral("Santos Dumont"),
        QStringLiteral("Barão do Rio Branco"),  QStringLiteral("Getúlio Vargas"),    QStringLiteral("da Independência"),
        QStringLiteral("das Indústrias"),       QStringLiteral("José Bonifácio"),    QStringLiteral("Rui Barbosa"),
        QStringLiteral("das Flores"),           QStringLiteral("dos Andradas"),      QStringLiteral("Visconde de Mauá"),
        QStringLiteral("Castro Alves"),         QStringLiteral("Duque de Caxias"),   QStringLiteral("Princesa Isabel"),
        QStringLiteral("Bandeirantes"),         QStringLiteral("Anhanguera"),        QStringLiteral("Afonso Pena"),
        QStringLiteral("Joaquim Nabuco"),       QStringLiteral("Olavo Bilac"),       QStringLiteral("Monteiro Lobato"),
        QStringLiteral("Carlos Gomes"),         QStringLiteral("Benjamin Constant"), QStringLiteral("Quintino Bocaiúva"),
        QStringLiteral("Padre Anchieta"),       QStringLiteral("São João"),          QStringLiteral("Voluntários da Pátria"),
        QStringLiteral("Treze de Maio"),        QStringLiteral("Francisco Glicério"), QStringLiteral("dos Expedicionários"),
    };
    return list;
}

const QStringList& districts()
{
    // Centro is listed twice, so it comes up twice as often as any other district.
    static const QStringList list = {
        QStringLiteral("Centro"),          QStringLiteral("Centro"),          QStringLiteral("Jardim América"),
        QStringLiteral("Vila Mariana"),    QStringLiteral("Moema"),           QStringLiteral("Bela Vista"),
        QStringLiteral("Santa Efigênia"),  QStringLiteral("Boa Vista"),       QStringLiteral("Liberdade"),
        QStringLiteral("Distrito Industrial"), QStringLiteral("Jardim Europa"), QStringLiteral("Vila Nova"),
        QStringLiteral("Santo Amaro"),     QStringLiteral("Barra Funda"),     QStringLiteral("Cidade Nova"),
        QStringLiteral("São Cristóvão"),   QStringLiteral("Jardim Paulista"), QStringLiteral("Campo Belo"),
        QStringLiteral("Água Verde"),      QStringLiteral("Batel"),           QStringLiteral("Savassi"),
        QStringLiteral("Funcionários"),    QStringLiteral("Boa Viagem"),      QStringLiteral("Aldeota"),
        QStringLiteral("Pituba"),          QStringLiteral("Moinhos de Vento"), QStringLiteral("Trindade"),
        QStringLiteral("Setor Bueno"),     QStringLiteral("Asa Sul"),         QStringLiteral("Parque Industrial"),
    };
    return list;
}

const QStringList& clientActivities()
{
    // The activity drawn for a client in CompanyName appears in both its full name and its short
    // name.
    static const QStringList list = {
        QStringLiteral("Alimentos"),           QStringLiteral("Metalúrgica"),        QStringLiteral("Distribuidora"),
        QStringLiteral("Farmacêutica"),        QStringLiteral("Confecções"),         QStringLiteral("Plásticos"),
        QStringLiteral("Autopeças"),           QStringLiteral("Engenharia"),         QStringLiteral("Informática"),
        QStringLiteral("Agropecuária"),        QStringLiteral("Laticínios"),         QStringLiteral("Móveis"),
        QStringLiteral("Química"),             QStringLiteral("Têxtil"),             QStringLiteral("Supermercados"),
        QStringLiteral("Atacadista"),          QStringLiteral("Construtora"),        QStringLiteral("Calçados"),
        QStringLiteral("Embalagens"),          QStringLiteral("Cerâmica"),           QStringLiteral("Bebidas"),
        QStringLiteral("Hospital"),            QStringLiteral("Clínica Médica"),     QStringLiteral("Colégio"),
        QStringLiteral("Materiais Elétricos"), QStringLiteral("Ferragens"),          QStringLiteral("Cosméticos"),
        QStringLiteral("Papel e Celulose"),    QStringLiteral("Vidros"),             QStringLiteral("Usinagem"),
    };
    return list;
}

const QStringList& supplierActivities()
{
    // Used only for companies of kind F, between the distinctive word and the legal form.
    static const QStringList list = {
        QStringLiteral("Suprimentos de Informática"), QStringLiteral("Papelaria"),       QStringLiteral("Telecomunicações"),
        QStringLiteral("Equipamentos Eletrônicos"),   QStringLiteral("Serviços Gráficos"), QStringLiteral("Energia"),
        QStringLiteral("Locação de Veículos"),        QStringLiteral("Software"),        QStringLiteral("Material de Limpeza"),
    };
    return list;
}

const QStringList& placeWords()
{
    // Several entries have two words, and each word counts separately when CompanyName fits a
    // short name into 20 characters.
    static const QStringList list = {
        QStringLiteral("Vale Verde"), QStringLiteral("Serra Azul"), QStringLiteral("Rio Claro"), QStringLiteral("Bela Vista"),
        QStringLiteral("Horizonte"), QStringLiteral("Boa Esperança"), QStringLiteral("Santa Clara"), QStringLiteral("Ipiranga"),
        QStringLiteral("Atlântico"), QStringLiteral("Pantanal"), QStringLiteral("Cerrado"), QStringLiteral("Aurora"),
        QStringLiteral("Planalto"), QStringLiteral("Primavera"), QStringLiteral("Nova Era"), QStringLiteral("São Jorge"),
    };
    return list;
}

const QStringList& legalForms()
{
    // Ltda is listed three times, so 3 in 7 companies get it. One form is drawn for every company,
    // whatever its kind.
    static const QStringList list = {QStringLiteral("Ltda"), QStringLiteral("Ltda"), QStringLiteral("Ltda"),
                                     QStringLiteral("S.A."), QStringLiteral("Eireli"), QStringLiteral("ME"),
                                     QStringLiteral("EPP")};
    return list;
}

const QStringList& problems()
{
    // OccurrenceDescription may append an area to one of these and then cuts the result to 80
    // characters.
    static const QStringList list = {
        QStringLiteral("Erro ao emitir nota fiscal eletrônica"),
        QStringLiteral("Lentidão na abertura das telas"),
        QStringLiteral("Relatório de vendas com totais divergentes"),
        QStringLiteral("Falha na integração bancária (retorno CNAB)"),
        QStringLiteral("Usuário sem acesso após troca de senha"),
        QStringLiteral("Boleto gerado com vencimento incorreto"),
        QStringLiteral("Solicitação de novo relatório gerencial"),
        QStringLiteral("Dúvida sobre o cálculo de impostos"),
        QStringLiteral("Erro de conexão com o servidor de banco de dados"),
        QStringLiteral("Impressora fiscal não responde"),
        QStringLiteral("Estoque negativo após transferência entre filiais"),
        QStringLiteral("Atualização de versão do sistema"),
        QStringLiteral("Treinamento de novos usuários"),
        QStringLiteral("Instalação em nova estação de trabalho"),
        QStringLiteral("Backup noturno não concluído"),
        QStringLiteral("Certificado digital vencido"),
        QStringLiteral("Rejeição da SEFAZ na transmissão"),
        QStringLiteral("Pedido de venda duplicado"),
        QStringLiteral("Importação de planilha de preços"),
        QStringLiteral("Ajuste no layout do DANFE"),
        QStringLiteral("Conciliação bancária com diferenças"),
        QStringLiteral("Fechamento mensal travado"),
        QStringLiteral("Cadastro de clientes com CEP inválido"),
        QStringLiteral("Erro ao gerar arquivo do SPED Fiscal"),
        QStringLiteral("Reclamação sobre o tempo de atendimento"),
        QStringLiteral("Mensagem de licença expirada"),
        QStringLiteral("Integração com a loja virtual parada"),
        QStringLiteral("Cálculo de comissões incorreto"),
        QStringLiteral("Solicitação de orçamento de customização"),
        QStringLiteral("Falha no envio automático de e-mails"),
        QStringLiteral("Leitor de código de barras não reconhecido"),
        QStringLiteral("Permissões de acesso por usuário"),
    };
    return list;
}

const QStringList& areas()
{
    // Each area starts with its preposition, so it reads on directly after a problem, as in
    // "Fechamento mensal travado no financeiro".
    static const QStringList list = {
        QStringLiteral("no faturamento"), QStringLiteral("no financeiro"), QStringLiteral("no estoque"),
        QStringLiteral("na contabilidade"), QStringLiteral("no módulo fiscal"), QStringLiteral("nas compras"),
        QStringLiteral("na filial"), QStringLiteral("na matriz"), QStringLiteral("no PDV"),
        QStringLiteral("na folha de pagamento"), QStringLiteral("no contas a receber"), QStringLiteral("no contas a pagar"),
    };
    return list;
}

const QStringList& observationSentences()
{
    // Drawn with repetition by ObservationText, so one text can hold the same sentence twice.
    static const QStringList list = {
        QStringLiteral("Cliente relata que o problema começou após a última atualização."),
        QStringLiteral("Ocorre apenas em algumas estações da rede."),
        QStringLiteral("Foi enviado print da mensagem de erro por e-mail."),
        QStringLiteral("Urgente: afeta o faturamento do dia."),
        QStringLiteral("O contato pediu retorno no período da tarde."),
        QStringLiteral("Já houve chamado semelhante no mês passado."),
        QStringLiteral("Servidor do cliente com pouco espaço em disco."),
        QStringLiteral("Verificar se a versão do banco de dados está homologada."),
        QStringLiteral("Acesso remoto liberado pelo responsável de TI do cliente."),
        QStringLiteral("Cliente solicita visita técnica presencial."),
        QStringLiteral("Problema intermitente, sem passos claros de reprodução."),
        QStringLiteral("Aguardando envio da base de dados para análise."),
        QStringLiteral("Contrato prevê atendimento em até quatro horas úteis."),
        QStringLiteral("Usuários afetados: financeiro e expedição."),
        QStringLiteral("Sugerido agendar a atualização para o fim de semana."),
        QStringLiteral("O erro aparece ao confirmar a gravação do documento."),
    };
    return list;
}

const QStringList& followUpSubjects()
{
    // FollowUpSubject cuts these to 55 characters, which the longest entry stays under.
    static const QStringList list = {
        QStringLiteral("Retorno ao cliente"),        QStringLiteral("Coleta de informações"),
        QStringLiteral("Acesso remoto"),             QStringLiteral("Agendamento de visita"),
        QStringLiteral("Envio de atualização"),      QStringLiteral("Validação da correção"),
        QStringLiteral("Análise de logs"),           QStringLiteral("Contato telefônico"),
        QStringLiteral("Escalonamento para o desenvolvimento"), QStringLiteral("Aguardando aprovação do orçamento"),
        QStringLiteral("Teste em ambiente de homologação"), QStringLiteral("Reunião de alinhamento"),
    };
    return list;
}

const QStringList& followUpSentences()
{
    // FollowUpText joins one to four of these, drawn with repetition.
    static const QStringList list = {
        QStringLiteral("Realizado acesso remoto e coletados os logs do servidor."),
        QStringLiteral("Cliente informou que o erro persiste após reiniciar a estação."),
        QStringLiteral("Orientado o usuário a limpar os arquivos temporários."),
        QStringLiteral("Problema reproduzido em nosso ambiente de testes."),
        QStringLiteral("Encaminhado ao desenvolvimento com prioridade alta."),
        QStringLiteral("Aplicada correção paliativa até a liberação da nova versão."),
        QStringLiteral("Agendada visita técnica com o responsável de TI."),
        QStringLiteral("Cliente não atendeu a ligação; deixado recado."),
        QStringLiteral("Enviado e-mail com o passo a passo da configuração."),
        QStringLiteral("Validado com o usuário que a rotina voltou a funcionar."),
        QStringLiteral("Solicitado ao cliente o envio do arquivo XML rejeitado."),
        QStringLiteral("Identificado parâmetro incorreto no cadastro da empresa."),
        QStringLiteral("Ajustadas as permissões do grupo de usuários."),
        QStringLiteral("Aguardando o cliente liberar uma janela de manutenção."),
    };
    return list;
}

const QStringList& responseSentences()
{
    // The first sentence is the greeting ResponseText always opens with. The random picks there
    // use only the entries after it.
    static const QStringList list = {
        QStringLiteral("Prezado cliente, a ocorrência foi analisada pela nossa equipe de suporte."),
        QStringLiteral("A causa foi um parâmetro fiscal desatualizado, já corrigido em sua base."),
        QStringLiteral("Disponibilizamos a versão com a correção no portal de atualizações."),
        QStringLiteral("Recomendamos executar o procedimento de reindexação semanalmente."),
        QStringLiteral("O relatório solicitado foi incluído no menu de consultas gerenciais."),
        QStringLiteral("Segue orçamento da customização para aprovação."),
        QStringLiteral("O certificado digital deve ser renovado junto à autoridade certificadora."),
        QStringLiteral("Após a correção, os valores foram reprocessados desde o início do mês."),
        QStringLiteral("Permanecemos à disposição para quaisquer esclarecimentos."),
        QStringLiteral("Por favor, confirme se o problema foi resolvido para encerrarmos o chamado."),
    };
    return list;
}

const QStringList& timeEntryDescriptions()
{
    // TimeEntryDescription cuts these to 55 characters.
    static const QStringList list = {
        QStringLiteral("Análise do problema relatado"),   QStringLiteral("Acesso remoto ao servidor do cliente"),
        QStringLiteral("Visita técnica"),                 QStringLiteral("Correção de parâmetros"),
        QStringLiteral("Atualização de versão"),          QStringLiteral("Testes da correção"),
        QStringLiteral("Treinamento do usuário"),         QStringLiteral("Deslocamento até o cliente"),
        QStringLiteral("Reunião com o responsável de TI"), QStringLiteral("Documentação do atendimento"),
    };
    return list;
}

const QStringList& actionNotes()
{
    // CommercialActionNote joins one to three of these, drawn with repetition.
    static const QStringList list = {
        QStringLiteral("Campanha de renovação antecipada do contrato com desconto progressivo."),
        QStringLiteral("Apresentação do novo módulo de gestão de estoques para a diretoria."),
        QStringLiteral("Oferta de treinamento gratuito para novos usuários."),
        QStringLiteral("Visita do promotor com demonstração do aplicativo móvel."),
        QStringLiteral("Condição diferenciada de parcelamento válida durante o período."),
    };
    return list;
}

// Draws count sentences with repetition and joins them with single blanks. A count of zero or less
// gives an empty string and makes no draw.
QString sentences(DemoRandom& random, const QStringList& pool, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << random.pick(pool);
    return out.join(QLatin1Char(' '));
}

}  // namespace

const City& RandomCity(DemoRandom& random)
{
    // Returns a reference into the static list, so the caller can keep it as long as the program
    // runs.
    return random.pick(cities());
}

QString FirstName(DemoRandom& random)
{
    // Two draws per call: the sex first, then a name from that pool.
    return random.pick(random.chance(0.5) ? femaleNames() : maleNames());
}

QString Surname(DemoRandom& random)
{
    return random.pick(surnames());
}

QString PersonName(DemoRandom& random)
{
    // The sex decides both the first name and the optional second name, so a female first name
    // never gets a male second name.
    const bool female = random.chance(0.5);
    QString name = random.pick(female ? femaleNames() : maleNames());
    if (random.chance(0.2)) {
        const QString second = random.pick(female ? femaleSecondNames() : maleSecondNames());
        // A second name equal to the first, such as Fernanda Fernanda, is left out. The draw has
        // still been made, so the later draws are the same either way.
        if (second != name)
            name += QLatin1Char(' ') + second;
    }
    const QString surname = Surname(random);
    // The extra surname goes before the main one. With Ana, then Paula, then Silva, then Costa,
    // the result is Ana Paula Costa Silva.
    if (random.chance(0.3)) {
        const QString other = Surname(random);
        if (other != surname)
            name += QLatin1Char(' ') + other;
    }
    return name + QLatin1Char(' ') + surname;
}

QString ShortPersonName(const QString& name, int width)
{
    const QStringList parts = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Keeps the first and last words only: Ana Paula Costa Silva becomes Ana Silva. A one-word
    // name is kept whole, and either result is then cut to width.
    const QString shortName = parts.size() > 1 ? parts.first() + QLatin1Char(' ') + parts.last() : name;
    return shortName.size() <= width ? shortName : shortName.left(width);
}

QString Street(DemoRandom& random)
{
    // Two draws, the kind and then the name, as in Avenida Afonso Pena.
    return random.pick(streetKinds()) + QLatin1Char(' ') + random.pick(streetNames());
}

QString District(DemoRandom& random)
{
    return random.pick(districts());
}

QString AddressComplement(DemoRandom& random)
{
    // Cases 0, 1 and 2 each come up 1 time in 6, and the default 3 times in 6, so half the
    // addresses have no complement.
    switch (random.below(6)) {
    case 0:
        // The room number is tens from 1 to 40 plus a unit from 1 to 9: 12 and 3 give Sala 123.
        // Numbers run from 11 to 409 and never end in 0.
        return QStringLiteral("Sala %1").arg(random.between(1, 40) * 10 + random.between(1, 9));
    case 1:
        return QStringLiteral("Galpão %1").arg(random.between(1, 8));
    case 2:
        return QStringLiteral("%1º andar").arg(random.between(1, 22));
    default:
        return {};
    }
}

QString Cep(DemoRandom& random, const City& city)
{
    // The five leading digits come from the city's range, zero-filled on the left, and three
    // random digits follow. São Paulo's first range with 1234 and 567 gives 01234567.
    return QString::number(random.between(city.cepFirst, city.cepLast)).rightJustified(5, QLatin1Char('0')) +
           random.digits(3);
}

QString Phone(DemoRandom& random, const City& city)
{
    // Each arg call fills the lowest remaining placeholder, so area code 11, then 3, then 123 and
    // 4567 give (11) 3123-4567: eight digits starting with 2 to 5.
    return QStringLiteral("(%1) %2%3-%4")
        .arg(city.areaCode)
        .arg(random.between(2, 5))
        .arg(random.digits(3), random.digits(4));
}

QString MobilePhone(DemoRandom& random, const City& city)
{
    // Mobile numbers have nine digits: a 9, then a digit from 6 to 9, then seven random digits, as
    // in (21) 97123-4567.
    return QStringLiteral("(%1) 9%2%3-%4")
        .arg(city.areaCode)
        .arg(random.between(6, 9))
        .arg(random.digits(3), random.digits(4));
}

// The kinds are T, R, F and O, and every other kind is built as a client. name is the full company
// name; distinctive is the part that becomes the short name when one is requested. The legal form
// is drawn first for every kind.
QString CompanyName(DemoRandom& random, QChar kind, QString* shortName)
{
    QString distinctive;
    QString name;
    const QString form = random.pick(legalForms());
    switch (kind.unicode()) {
    case 'T':
        distinctive = random.chance(0.5) ? Surname(random) : random.pick(placeWords());
        name = QStringLiteral("Transportes %1 %2").arg(distinctive, form);
        // The short name gets only the abbreviated prefix and the distinctive word: Transportes
        // Santa Clara Ltda gives TRANSP. SANTA CLARA.
        distinctive = QStringLiteral("Transp. ") + distinctive;
        break;
    case 'R':
        distinctive = Surname(random);
        name = QStringLiteral("%1 Representações Comerciais %2").arg(distinctive, form);
        // The suffix already ends in a dot, so if the short name is too long the fitting loop
        // below drops it instead of cutting it again.
        distinctive += QStringLiteral(" Repr.");
        break;
    case 'F': {
        distinctive = random.chance(0.5) ? Surname(random) : random.pick(placeWords());
        name = QStringLiteral("%1 %2 %3").arg(distinctive, random.pick(supplierActivities()), form);
        break;
    }
    case 'O':
        distinctive = random.pick(placeWords());
        name = QStringLiteral("Associação Comercial %1").arg(distinctive);
        distinctive = QStringLiteral("Assoc. ") + distinctive;
        break;
    default: {
        const QString activity = random.pick(clientActivities());
        // The client name follows one of four patterns, each 1 time in 4. Its activity always ends
        // the short name.
        switch (random.below(4)) {
        case 0:
            distinctive = Surname(random);
            name = QStringLiteral("%1 %2 %3").arg(activity, distinctive, form);
            distinctive += QLatin1Char(' ') + activity;
            break;
        case 1: {
            const QString a = Surname(random);
            const QString b = Surname(random);
            // Both partners appear in the full name, but only the first partner's surname reaches
            // the short name.
            name = QStringLiteral("%1 & %2 %3 %4").arg(a, b, activity, form);
            distinctive = a + QLatin1Char(' ') + activity;
            break;
        }
        case 2:
            distinctive = random.pick(placeWords());
            name = QStringLiteral("%1 %2 %3").arg(activity, distinctive, form);
            distinctive += QLatin1Char(' ') + activity;
            break;
        default:
            distinctive = Surname(random);
            name = QStringLiteral("%1 %2 & Filhos %3").arg(activity, distinctive, form);
            distinctive += QLatin1Char(' ') + activity;
            break;
        }
    }
    }
    if (shortName) {
        // Too long for its 20 characters: the last word is abbreviated ("PRIMAVERA DISTRIB."), or dropped.
        QStringList words = distinctive.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Each pass shortens the words until they fit. A PRIMAVERA DISTRIBUIDORA of 23 characters
        // gets room 20 - 10 - 1 = 9 and becomes PRIMAVERA DISTRIBUI., exactly 20 characters.
        while (words.join(QLatin1Char(' ')).size() > 20) {
            // room is what the last word may keep once the words before it, their blanks and the
            // trailing dot are counted.
            const qsizetype room = 20 - (words.join(QLatin1Char(' ')).size() - words.last().size()) - 1;
            if (words.size() > 1 && room >= 4 && !words.last().endsWith(QLatin1Char('.'))) {
                words.last() = words.last().left(room) + QLatin1Char('.');
            } else if (words.size() > 1) {
                // With less than four characters of room, or a word already abbreviated, the last
                // word is dropped: CAVALCANTI MATERIAIS ELÉTRICOS has room -2 and becomes
                // CAVALCANTI MATERIAIS.
                words.removeLast();
            } else {
                // A single word that is still too long is cut to 20 characters with no dot, which
                // ends the loop.
                words.last() = words.last().left(20);
            }
        }
        *shortName = words.join(QLatin1Char(' '));
    }
    // The full name is cut to 55 characters, and trimmed() removes a blank the cut may leave at
    // the end.
    return name.left(55).trimmed();
}

QString Slug(const QString& text, QChar separator)
{
    // Compatibility decomposition splits accented letters into a base letter and a combining mark.
    // The marks then fail the letter test and are dropped, so São becomes sao.
    const QString plain = text.normalized(QString::NormalizationForm_KD);
    QString out;
    bool pendingSeparator = false;
    for (QChar c : plain) {
        // Only ASCII letters and digits are kept, lower-cased. Other characters are dropped
        // without leaving a separator, so a/b gives ab.
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            // Blanks, hyphens, dots and ampersands only set a pending flag, so a run of them gives
            // one separator, and never one at the start or end. São Paulo & Cia. with '_' gives
            // sao_paulo_cia; a null separator gives saopaulocia.
            if (pendingSeparator && !out.isEmpty() && !separator.isNull())
                out += separator;
            out += c.toLower();
            pendingSeparator = false;
        } else if (c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('&')) {
            pendingSeparator = true;
        }
    }
    return out;
}

QString OccurrenceDescription(DemoRandom& random)
{
    QString text = random.pick(problems());
    // Six in ten descriptions get an area appended, and the whole text is cut to 80 characters.
    if (random.chance(0.6))
        text += QLatin1Char(' ') + random.pick(areas());
    return text.left(80);
}

QString ObservationText(DemoRandom& random, int count)
{
    return sentences(random, observationSentences(), count);
}

QString FollowUpSubject(DemoRandom& random)
{
    return random.pick(followUpSubjects()).left(55);
}

QString FollowUpText(DemoRandom& random)
{
    // One to four sentences, drawn after the count itself.
    return sentences(random, followUpSentences(), random.between(1, 4));
}

QString ResponseText(DemoRandom& random)
{
    // The greeting always comes first, followed by one to three sentences drawn with repetition.
    QStringList parts{responseSentences().first()};
    const int n = random.between(1, 3);
    for (int i = 0; i < n; ++i)
        parts << responseSentences()[qsizetype(1 + random.below(std::uint64_t(responseSentences().size() - 1)))];
    return parts.join(QLatin1Char(' '));
}

QString TimeEntryDescription(DemoRandom& random)
{
    // The pick is cut to 55 characters, which the longest entry stays under.
    return random.pick(timeEntryDescriptions()).left(55);
}

QString CommercialActionNote(DemoRandom& random)
{
    // One to three notes, drawn after the count itself.
    return sentences(random, actionNotes(), random.between(1, 3));
}

}  // namespace DemoVocabulary
