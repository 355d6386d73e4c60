#pragma once
// The colour bar of the sound-pressure map with its level labels, as the
// core drew it into a scale image model. The widget only paints that
// picture; it also gives the core the label font's text metrics, so that the
// labels it places fit the font they are painted in.

#include "levels/LevelScale.h"
#include "ui/Bindings.h"

#include <QFont>
#include <QImage>
#include <QWidget>

namespace tavro::ui {

/// Text metrics of the scale's label font on the screen.
class ScreenTextMeasure : public TextMeasure {
public:
    ScreenTextMeasure();
    int Width(const std::string& text) const override;
    int Height(const std::string& text) const override;
    const QFont& LabelFont() const { return font_; }

private:
    QFont font_;
};

/// Paints a vector picture of texts into a painter whose origin is the
/// picture's top-left corner; the report plays the same picture.
void PaintVectorPicture(const VectorPicture& picture, QPainter& painter);

/// The colour bar of a scale picture as an image; null when it has none.
QImage BarImage(const ScalePicture& picture);

/// Paints a scale as its panel shows it, `size` large: the bar `bar` made
/// from `model`'s picture, stretched when the panel has changed size since
/// the picture was drawn, and its labels.
void PaintScale(const ScaleImage& model, const QImage& bar, QPainter& painter, QSize size);

class ScaleView : public QWidget {
    Q_OBJECT
public:
    ScaleView(ScaleImage& model, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Refresh();

    ScaleImage& model_;
    /// The bar as drawn, rebuilt only when the model gets a new picture.
    QImage bar_;
    ModelLink link_;
};

} // namespace tavro::ui
