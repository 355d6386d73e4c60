/*
 * Draws page 1 and the pieces other pages reuse: the header of three pictures and three rounded
 * frames laid out for either orientation, a title set into a frame's border, the data heading with
 * two column dividers, and a run of data lines. All of them work on the shared canvas state; after
 * drawing, the helpers set bold off and pen or font colour to black, whatever they were before,
 * and DesenhaCabecalhoDados leaves the pen width at 1. The page 1 texts are built once, on first
 * use.
 */
#include "documents/ReportData.h"
#include "documents/ReportPages.h"

namespace tavro::report {

namespace {

constexpr Rgb kVermelho{255, 0, 0};

// The header as it stands on a page of each orientation.
struct LayoutCabecalho {
    PageRect logoFabricante;
    PageRect figuraLinha;
    PageRect logoProduto;
    PageRect moldura;
    PageRect corpo;
    PageRect dados;
};

// Both layouts share the manufacturer logo's rectangle and the frames' first two numbers; the
// other values differ for the wider page.
constexpr LayoutCabecalho kRetrato{{60, 70, 252, 101}, {300, 50, 520, 120}, {595, 60, 730, 107},
                                   {30, 40, 760, 140}, {30, 160, 760, 960}, {30, 980, 760, 1080}};
constexpr LayoutCabecalho kPaisagem{{60, 70, 252, 101},   {460, 50, 680, 120},
                                    {925, 60, 1060, 107}, {30, 40, 1090, 140},
                                    {30, 160, 1090, 630}, {30, 650, 1090, 750}};

} // namespace

const TextosPagina1& Pagina1() {
    // A function-local static: built on the first call, then the same object returned by reference
    // for the rest of the run; the \r\n breaks reach TextBox as they are.
    static const TextosPagina1 textos{
        "VISÃO GERAL DO Virella “Sondavel”",

        "A QUORVEL alia tecnologia e design em cada projeto que desenvolve. Os cálculos que "
        "apresentamos vêm de uma família de softwares chamada Virella “Sondavel”, capaz de "
        "modelar e documentar o desempenho de praticamente qualquer sistema de som em qualquer "
        "ambiente. Seu principal benefício é permitir que o sistema seja ajustado antes da "
        "instalação e visualizado em duas dimensões.\r\n\r\n"
        "O “Sondavel” considera somente o campo direto, levando em conta a soma complexa das "
        "contribuições de cada alto-falante, ou do número de elementos, que compõem o sistema "
        "TAVRO LINE.\r\n\r\n"
        "Com uma interface simples e intuitiva, o “Sondavel” permite ao usuário final realizar "
        "simulações e chegar a um resultado sugerido sem complicações, e oferece ao engenheiro "
        "projetista o detalhamento técnico, tanto na interface gráfica quanto no relatório de "
        "desempenho do sistema TAVRO LINE no\r\nambiente simulado.\r\n\r\n"
        "A aplicação do “Sondavel” é dedicada exclusivamente à linha TAVRO LINE da QUORVEL.",

        "A QUORVEL não se responsabiliza por qualquer acidente decorrente da instalação de "
        "qualquer sistema. As normas de segurança, as características técnicas do produto e "
        "suas regras de aplicação estão descritas no manual do produto.\r\n\r\n"
        "A QUORVEL oferece o guia “Princípios Básicos de Suspensão de Sistemas de Som”\r\n"
        "um material de apoio para instaladores sobre a suspensão (flying) de sistemas, "
        "disponível para download em www.quorvel.com.br.\r\n\r\n"
        "Nossa fábrica mantém um canal de suporte para orientar instaladores em cada etapa do "
        "trabalho.\r\nContato pelos e-mails projetos@quorvel.com.br (projetos) e "
        "assistencia@quorvel.com.br (assistência técnica).",

        "Obs.: Em razão da constante pesquisa e do investimento da QUORVEL em tecnologia e "
        "desenvolvimento para o aprimoramento de seus produtos, as especificações aqui "
        "apresentadas podem ser alteradas sem aviso prévio.",
    };
    return textos;
}

void DesenhaCabecalho(ReportCanvas& canvas, Orientation orientation) {
    // Any orientation other than Portrait takes the landscape layout.
    const LayoutCabecalho& l = orientation == Orientation::Portrait ? kRetrato : kPaisagem;
    canvas.DrawPicture(l.logoFabricante, kLogoFabricante);
    canvas.DrawPicture(l.figuraLinha, kFiguraLinha);
    canvas.DrawPicture(l.logoProduto, kLogoProduto);
    canvas.RoundRect(l.moldura);
    canvas.RoundRect(l.corpo);
    canvas.RoundRect(l.dados);
}

void DesenhaTituloNaMoldura(ReportCanvas& canvas, const PageRect& lacuna, PagePoint texto,
                            const std::string& titulo) {
    // The gap is filled white with a white pen so it covers the frame's line where the title sits
    // and leaves no outline of its own; the brush stays white afterwards.
    canvas.SetBrushColor(kWhite);
    canvas.SetPenColor(kWhite);
    canvas.SetFontBold(true);
    canvas.Rectangle(lacuna, true);
    canvas.TextOut(texto.x, texto.y, titulo);
    canvas.SetFontBold(false);
    canvas.SetPenColor(kBlack);
}

void DesenhaCabecalhoDados(ReportCanvas& canvas, const PageRect& lacuna, PagePoint texto,
                           double divisa1, double divisa2, double topo, double base) {
    DesenhaTituloNaMoldura(canvas, lacuna, texto, "DADOS DO AMBIENTE");
    // Width 1 stays set when this returns; both dividers run from topo to base.
    canvas.SetPenWidth(1);
    canvas.Line(divisa1, topo, divisa1, base);
    canvas.Line(divisa2, topo, divisa2, base);
}

void DesenhaLinhasDados(ReportCanvas& canvas, const LinhasDados& dados, int primeira, int quantas,
                        double x, double y, double passo) {
    for (int i = 0; i < quantas; ++i)
        canvas.FormattedTextOut(x, y + passo * i, dados[primeira + i]);
}

void DesenhaPagina1(ReportCanvas& canvas) {
    const TextosPagina1& t = Pagina1();
    DesenhaCabecalho(canvas, Orientation::Portrait);
    // The header frames above use the caller's pen; the text boxes below are drawn with a clear
    // pen, which is set back at the end.
    canvas.SetPenClear(true);
    canvas.SetFontBold(true);
    canvas.TextOut(60, 180, t.titulo);
    canvas.SetFontBold(false);
    canvas.TextBox({60, 220, 730, 540}, t.visaoGeral);
    canvas.SetFontBold(true);
    canvas.TextOut(60, 540, "SEGURANÇA");
    canvas.SetFontBold(false);
    canvas.TextBox({60, 580, 730, 850}, t.seguranca);
    // The notice is red and bold; the colour is then set to black, not to what it was before.
    canvas.SetFontColor(kVermelho);
    canvas.SetFontBold(true);
    canvas.TextBox({60, 1000, 730, 1070}, t.aviso);
    canvas.SetFontBold(false);
    canvas.SetFontColor(kBlack);
    canvas.SetPenClear(false);
}

} // namespace tavro::report
