#include "documents/ScalePictures.h"

#include "documents/ReportCanvas.h"

namespace tavro::report {

std::shared_ptr<const VectorPicture> FiguraDosRotulos(const tavro::VectorPicture& rotulos) {
    auto figura = std::make_shared<VectorPicture>();
    figura->width = rotulos.width;
    figura->height = rotulos.height;
    ReportCanvas canvas(*figura);
    FontState fonte;
    fonte.name = rotulos.font.family;
    // The labels were measured in pixels of the screen; the picture's space
    // is page pixels of 1/96 inch, where a point is 96/72 of a pixel.
    fonte.size = rotulos.font.height * 72.0 / 96.0;
    canvas.SetFont(fonte);
    for (const VectorText& t : rotulos.texts) {
        canvas.SetFontColor(t.color);
        canvas.TextOut(t.x, t.y, t.text);
    }
    return figura;
}

std::shared_ptr<const RasterImage> ImagemDaBarra(const ScalePicture& escala) {
    auto imagem = std::make_shared<RasterImage>();
    imagem->width = escala.Width();
    imagem->height = escala.Height();
    imagem->pixels.reserve(static_cast<std::size_t>(imagem->width) * imagem->height);
    for (int y = 0; y < imagem->height; ++y)
        for (int x = 0; x < imagem->width; ++x) imagem->pixels.push_back(escala.Pixel(x, y));
    return imagem;
}

} // namespace tavro::report
