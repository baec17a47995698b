// SPDX-License-Identifier: GPL-3.0-or-later
// The scene view: a viewer embedded in the OpenGL widget, drawing into the
// widget's framebuffer on the widget's paint. Every named object is a
// transform node carrying its name, with its shape, text or light below it;
// overlay texts hang under a camera of their own that picking skips.
#include "wordgames/scene3d/scene_view.h"

#include "wordgames/scene3d/scene_graph.h"

#include <algorithm>
#include <osg/AutoTransform>
#include <osgUtil/IntersectionVisitor>
#include <osgUtil/LineSegmentIntersector>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

namespace scene3d {

using graph::Kind;
using graph::Object;

SceneView::SceneView(QWidget *parent) : QOpenGLWidget(parent), d_(std::make_unique<Impl>())
{
    // The viewer window is attached before any OpenGL context exists, sized in device pixels: a
    // 800 x 600 widget at ratio 1.5 gives 1200 x 900, with the ratio passed alongside.
    d_->AttachWindow(size() * devicePixelRatioF(), devicePixelRatioF());
    // The default camera sits at z = 10 looking at the origin with y up. Through SetCamera it also
    // clears any framing and takes the 45 degree default field of view.
    SetCamera({0, 0, 10}, {0, 0, 0}, {0, 1, 0});
}

SceneView::~SceneView()
{
    // The widget base destroys the context only after d_ is gone. The aboutToBeDestroyed handler
    // uses d_, so it is cut off first.
    disconnect(d_->contextEnds);
    // The window is detached with the widget's context current, and only when a context was made,
    // OpenGL is available and the window is still attached.
    if (d_->initialized && available_ && d_->window) {
        makeCurrent();
        d_->DetachWindow();
        doneCurrent();
    }
    // A window never drawn in must not be closed by the viewer: closing
    // makes it current, and the context number it hands on would keep
    // OpenGL functions read from no context.
    d_->Camera()->setGraphicsContext(nullptr);
    // The viewer is let go only after the camera holds no graphics context.
    d_->viewer = nullptr;
}

void SceneView::AddGroup(const QString &name, const QString &parent, Vec3 position, Vec3 rotation)
{
    d_->AddObject(name, parent, Kind::Group, position, rotation);
    update();
}

void SceneView::AddTexture(const QString &textureName, const QImage &image)
{
    // A null image gets the blank texture. The translucency flag is read again from each new
    // picture, so replacing an opaque picture with a transparent one turns blending on.
    graph::Texture &entry = d_->NamedTexture(textureName);
    entry.texture = image.isNull() ? nodes::BlankTexture() : nodes::TextureFromQImage(image);
    entry.translucent = nodes::HasTransparency(image);
    // Every object already showing this name is given the texture again, which is how a replaced
    // picture reaches them.
    for (auto &[name, object] : d_->objects)
        if (object.textureName == textureName)
            d_->SetTexture(object, textureName);
    update();
}

bool SceneView::HasTexture(const QString &textureName) const
{
    // Only whether the name was added; the entry may hold a blank texture from a null image.
    return d_->textures.count(textureName) > 0;
}

void SceneView::AddPlane(const QString &name, const QString &parent, Vec3 centre, float width, float height,
                         const QImage &texture, QColor colour, Vec3 rotation)
{
    // The texture is passed as "" so the shape starts in plain colour. A non-null picture is then
    // put straight on the shape's own state, outside the named textures, and ApplyLook runs again
    // so it can blend a picture with transparent pixels.
    Object &object = d_->AddShape(name, parent, Kind::Plane, centre, rotation,
                                  nodes::Rectangle(width, height), {}, colour);
    if (!texture.isNull()) {
        object.state->setTextureAttributeAndModes(0, nodes::TextureFromQImage(texture),
                                                  osg::StateAttribute::ON);
        object.look.translucentTexture = nodes::HasTransparency(texture);
        d_->ApplyLook(object);
    }
    update();
}

void SceneView::AddPlane(const QString &name, const QString &parent, Vec3 centre, float width, float height,
                         const QString &textureName, QColor colour, Vec3 rotation)
{
    d_->AddShape(name, parent, Kind::Plane, centre, rotation, nodes::Rectangle(width, height), textureName,
                 colour);
    update();
}

void SceneView::AddBox(const QString &name, const QString &parent, Vec3 centre, Vec3 size,
                       const QString &textureName, QColor colour, Vec3 rotation)
{
    d_->AddShape(name, parent, Kind::Box, centre, rotation, nodes::Box(size), textureName, colour);
    update();
}

void SceneView::AddSphere(const QString &name, const QString &parent, Vec3 centre, float radius,
                          const QString &textureName, QColor colour, bool half, Vec3 rotation)
{
    d_->AddShape(name, parent, Kind::Sphere, centre, rotation, nodes::Sphere(radius, half), textureName,
                 colour);
    update();
}

void SceneView::AddCone(const QString &name, const QString &parent, Vec3 centre, float bottomRadius,
                        float topRadius, float height, const QString &textureName, QColor colour, int slices,
                        Vec3 rotation)
{
    d_->AddShape(name, parent, Kind::Cone, centre, rotation,
                 nodes::Cone(bottomRadius, topRadius, height, slices), textureName, colour);
    update();
}

void SceneView::AddSprite(const QString &name, const QString &parent, Vec3 centre, float width, float height,
                          const QString &textureName, float opacity, bool additive)
{
    // Sprites take no rotation: the AutoTransform below turns them to the screen anyway.
    Object &object = d_->AddObject(name, parent, Kind::Sprite, centre, {});
    // Turned to face the screen whatever turns the frames it is in.
    osg::ref_ptr<osg::AutoTransform> facing = new osg::AutoTransform;
    facing->setAutoRotateMode(osg::AutoTransform::ROTATE_TO_SCREEN);
    object.coloured = nodes::Rectangle(width, height);
    object.state = object.coloured->getOrCreateStateSet();
    // Sprites are unlit, so their colour and texture show the same whatever lights are in the
    // scene.
    object.state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    object.look.opacity = opacity;
    object.look.additive = additive;
    // A blended sprite does not write depth, so what is drawn after it behind it still shows.
    object.look.blendedWritesDepth = false;
    d_->SetTexture(object, textureName);
    d_->ApplyLook(object);
    facing->addChild(object.coloured);
    object.transform->addChild(facing);
    update();
}

void SceneView::AddText(const QString &name, const QString &parent, Vec3 position, const QString &text,
                        float height, QColor colour, float scale)
{
    Object &object = d_->AddObject(name, parent, Kind::Text, position, {}, scale);
    // The text has no state of its own set here. Colour goes on the text itself, and look.colour
    // keeps it for SetColour and SetBlending.
    object.text = new osgText::Text;
    if (auto font = nodes::MonospacedBoldFont())
        object.text->setFont(font);
    // Glyphs are rendered at 64 x 64 texels whatever `height` is.
    object.text->setFontResolution(64, 64);
    object.text->setCharacterSize(height);
    object.text->setAxisAlignment(osgText::TextBase::XY_PLANE);
    object.text->setAlignment(osgText::TextBase::LEFT_BASE_LINE);
    object.text->setColor(nodes::ToOsg(colour));
    object.text->setText(nodes::TextString(text));
    object.look.colour = colour;
    // The text's own state is shared by every text of its font: the
    // transform's carries the unlit mode.
    object.transform->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    object.transform->addChild(object.text);
    update();
}

void SceneView::AddCylinder(const QString &name, const QString &parent, Vec3 centre, float radius,
                            float length, QColor colour, Vec3 rotation)
{
    Object &object = d_->AddObject(name, parent, Kind::Cylinder, centre, rotation);
    osg::ref_ptr<osg::Drawable> cylinder = nodes::Cylinder(radius, length);
    object.state = cylinder->getOrCreateStateSet();
    // Cylinders get a material of their own, which is what lets SetEmission act on them.
    object.material = new osg::Material;
    object.state->setAttributeAndModes(object.material, osg::StateAttribute::ON);
    object.look.colour = colour;
    d_->ApplyLook(object);
    object.transform->addChild(cylinder);
    update();
}

void SceneView::AddLines(const QString &name, const QString &parent, const std::vector<Vec3> &ends,
                         QColor colour)
{
    AddLines(name, parent, ends, colour, 1);
}

void SceneView::AddLines(const QString &name, const QString &parent, const std::vector<Vec3> &ends,
                         QColor colour, float widthPixels)
{
    d_->AddLines(name, parent, ends, GL_LINES, colour, widthPixels);
    update();
}

void SceneView::AddLineStrip(const QString &name, const QString &parent, const std::vector<Vec3> &points,
                             QColor colour, float widthPixels)
{
    d_->AddLines(name, parent, points, GL_LINE_STRIP, colour, widthPixels);
    update();
}

void SceneView::AddLight(const QString &name, const QString &parent, Vec3 position, QColor diffuse)
{
    Object &object = d_->AddObject(name, parent, Kind::Light, position, {});
    object.look.colour = diffuse;
    // Light numbers start at 1: bit 0 of lightsUsed stays set (Clear resets it to 1). The search
    // takes the lowest free number; with 1 and 2 taken it gives 3.
    int number = 1;
    while (number < graph::kMaxLights && d_->lightsUsed.test(size_t(number)))
        ++number;
    // With every number taken the named transform stays in the scene with nothing below it and no
    // light.
    if (number == graph::kMaxLights) {
        qWarning("scene3d: light \"%s\" left out, all lights are taken", qPrintable(name));
        return;
    }
    d_->lightsUsed.set(size_t(number));
    object.light = new osg::Light(number);
    // w = 1 makes it a point light at the origin of the object's transform, so it follows the
    // object's position and parents.
    object.light->setPosition(osg::Vec4(0, 0, 0, 1));
    object.light->setAmbient(osg::Vec4(0, 0, 0, 1));
    object.light->setDiffuse(nodes::ToOsg(diffuse));
    object.light->setSpecular(osg::Vec4(0.3f, 0.3f, 0.3f, 1));
    osg::ref_ptr<osg::LightSource> source = new osg::LightSource;
    source->setLight(object.light);
    // The light's number is switched on, and the eye light is updated to the new count of lights.
    d_->SwitchLight(number, true);
    object.transform->addChild(source);
    d_->UpdateEyeLight();
    update();
}

void SceneView::AddOverlayText(const QString &name, QPoint pixel, const QString &text, QColor colour,
                               int pixelHeight)
{
    // A name already in use is removed first, whatever its kind, so the overlay replaces it.
    if (d_->Find(name))
        d_->Remove(name);
    // Overlay objects have no parent or transform: the text itself is the node, added under the
    // overlay camera.
    Object &object = d_->objects[name];
    object.kind = Kind::Overlay;
    object.pixel = pixel;
    object.pixelHeight = pixelHeight;
    object.look.colour = colour;
    object.text = new osgText::Text;
    if (auto font = nodes::OverlayFont())
        object.text->setFont(font);
    // The glyph resolution is never below 16 texels, however small the letters.
    object.text->setFontResolution(std::max(16, pixelHeight), std::max(16, pixelHeight));
    object.text->setAlignment(osgText::TextBase::LEFT_TOP);
    object.text->setColor(object.look.Colour());
    object.text->setText(nodes::TextString(text));
    // The text node carries the object's name, as every named node does.
    object.text->setName(name.toStdString());
    object.node = object.text;
    d_->PlaceOverlay(object);
    d_->overlay->addChild(object.text);
    update();
}

bool SceneView::Has(const QString &name) const
{
    return d_->Find(name) != nullptr;
}

void SceneView::Remove(const QString &name)
{
    d_->Remove(name);
    update();
}

void SceneView::Clear()
{
    // Only the scene and overlay children go. Named textures, camera, background and fog are kept.
    d_->scene->removeChildren(0, d_->scene->getNumChildren());
    d_->overlay->removeChildren(0, d_->overlay->getNumChildren());
    d_->objects.clear();
    d_->movements.clear();
    // Lights 1 and up are switched off, and lightsUsed is reset to bit 0 alone, so the next
    // AddLight takes number 1 again.
    for (int number = 1; number < graph::kMaxLights; ++number)
        d_->SwitchLight(number, false);
    d_->lightsUsed = 1;
    d_->UpdateEyeLight();
    update();
}

void SceneView::SetText(const QString &name, const QString &text)
{
    // Only objects holding a text (3D and overlay texts) take new text; other names are ignored.
    if (Object *object = d_->Find(name); object && object->text) {
        object->text->setText(nodes::TextString(text));
        update();
    }
}

void SceneView::SetColour(const QString &name, QColor colour)
{
    if (Object *object = d_->Find(name)) {
        object->look.colour = colour;
        d_->ApplyLook(*object);
        update();
    }
}

void SceneView::SetTexture(const QString &object, const QString &textureName)
{
    Object *found = d_->Find(object);
    // Setting the texture a shape already shows does nothing and asks for no frame, which keeps
    // per-frame calls cheap.
    if (found && found->textureName != textureName) {
        d_->SetTexture(*found, textureName);
        update();
    }
}

void SceneView::SetEmission(const QString &name, QColor colour)
{
    // Objects with no material are left unchanged and their emission is not stored.
    if (Object *object = d_->Find(name); object && object->material) {
        object->look.emission = colour;
        d_->ApplyLook(*object);
        update();
    }
}

void SceneView::SetBlending(const QString &name, float opacity, bool additive)
{
    if (!d_->Find(name))
        return;
    // The object and every name placed in its frame get the same opacity and mode, each through
    // its own ApplyLook.
    for (const QString &each : d_->WithFrameNames(name)) {
        Object &object = *d_->Find(each);
        object.look.opacity = opacity;
        object.look.additive = additive;
        d_->ApplyLook(object);
    }
    update();
}

void SceneView::SetPickable(const QString &name, bool pickable)
{
    // No frame is asked for, as only the mask that picking and drawing read changes.
    if (Object *object = d_->Find(name)) {
        object->pickable = pickable;
        d_->ApplyMask(*object);
    }
}

void SceneView::SetVisible(const QString &name, bool visible)
{
    if (Object *object = d_->Find(name)) {
        object->visible = visible;
        d_->ApplyMask(*object);
        // A hidden light is switched off too, so it stops lighting the scene along with hiding its
        // object.
        if (object->light)
            d_->SwitchLight(object->light->getLightNum(), visible);
        update();
    }
}

bool SceneView::IsVisible(const QString &name) const
{
    const Object *object = d_->Find(name);
    return object && object->visible;
}

void SceneView::MoveOverlay(const QString &name, QPoint pixel)
{
    // Only overlay texts have a pixel position; other names are ignored.
    if (Object *object = d_->Find(name); object && object->kind == Kind::Overlay) {
        object->pixel = pixel;
        d_->PlaceOverlay(*object);
        update();
    }
}

void SceneView::SetOverlayHeight(const QString &name, int pixelHeight)
{
    if (Object *object = d_->Find(name); object && object->kind == Kind::Overlay) {
        object->pixelHeight = pixelHeight;
        // The glyph resolution follows the new height, with the same 16 texel floor as
        // AddOverlayText.
        object->text->setFontResolution(std::max(16, pixelHeight), std::max(16, pixelHeight));
        d_->PlaceOverlay(*object);
        update();
    }
}

void SceneView::SetPosition(const QString &name, Vec3 position)
{
    if (Object *object = d_->Find(name)) {
        object->position = position;
        d_->Place(*object);
        update();
    }
}

Vec3 SceneView::Position(const QString &name) const
{
    const Object *object = d_->Find(name);
    // An unknown name gives a default Vec3.
    return object ? object->position : Vec3{};
}

void SceneView::SetRotation(const QString &name, Vec3 rotation)
{
    if (Object *object = d_->Find(name)) {
        object->rotation = rotation;
        d_->Place(*object);
        update();
    }
}

Vec3 SceneView::Rotation(const QString &name) const
{
    const Object *object = d_->Find(name);
    return object ? object->rotation : Vec3{};
}

void SceneView::SetCamera(Vec3 eye, Vec3 centre, Vec3 up, double fieldOfViewDegrees)
{
    // Dropping the framing stops resizes from placing the camera again.
    d_->framing.reset();
    d_->Camera()->setViewMatrixAsLookAt(nodes::ToOsg(eye), nodes::ToOsg(centre), nodes::ToOsg(up));
    d_->fieldOfView = fieldOfViewDegrees;
    d_->ApplyProjection();
    update();
}

void SceneView::SetFraming(const Framing &framing)
{
    d_->framing = framing;
    // A framing brings its own field of view. The eye is placed by ApplyProjection from the
    // framing, not here.
    d_->fieldOfView = framing.fieldOfViewDegrees;
    d_->ApplyProjection();
    update();
}

void SceneView::SetBackground(QColor colour)
{
    d_->Camera()->setClearColor(nodes::ToOsg(colour));
    update();
}

void SceneView::SetFog(QColor colour, float start, float end)
{
    d_->SetFog(colour, start, end);
    update();
}

void SceneView::ClearFog()
{
    d_->ClearFog();
    update();
}

void SceneView::Move(const QString &name, const std::vector<Waypoint> &path)
{
    Object *object = d_->Find(name);
    if (!object)
        return;
    // An empty path stops any movement where the object is, with no movementEnded.
    if (path.empty()) {
        d_->movements.erase(name);
        return;
    }
    // The movement starts at the clock's present time. The object jumps to the first waypoint at
    // once, not on the next step.
    d_->movements[name] = {path, clock_.Now()};
    object->position = path.front().position;
    object->rotation = path.front().rotation;
    d_->Place(*object);
    update();
}

bool SceneView::Moving(const QString &name) const
{
    return d_->movements.count(name) > 0;
}

void SceneView::FinishMovements()
{
    // Passing true puts every moving object at its end. The frame is asked for before the endings
    // are emitted.
    const std::vector<QString> ended = d_->PlayMovements(clock_.Now(), true);
    update();
    for (const QString &name : ended)
        emit movementEnded(name);
}

void SceneView::Step()
{
    // The clock is advanced first, and the movements are played at the new time.
    const std::vector<QString> ended = d_->PlayMovements(clock_.Advance(), false);
    for (const QString &name : ended)
        emit movementEnded(name);
    update();
}

QString SceneView::Pick(QPoint point)
{
    const double ratio = devicePixelRatioF();
    // The sizes are brought up to date before picking, in case the widget was resized without
    // resizeGL yet.
    if (d_->deviceSize != size() * ratio)
        d_->ApplySize(size() * ratio, ratio);
    // Window coordinates count from the bottom left, in device pixels.
    const double x = (point.x() + 0.5) * ratio, y = d_->deviceSize.height() - (point.y() + 0.5) * ratio;
    osg::ref_ptr<osgUtil::LineSegmentIntersector> intersector =
        new osgUtil::LineSegmentIntersector(osgUtil::Intersector::WINDOW, x, y);
    osgUtil::IntersectionVisitor visitor(intersector);
    // The mask leaves out the overlay camera and nodes made unpickable.
    visitor.setTraversalMask(graph::kPickMask);
    d_->Camera()->accept(visitor);
    // The eye in world space is the translation of the inverse view matrix.
    const osg::Vec3d eye = osg::Matrixd::inverse(d_->Camera()->getViewMatrix()).getTrans();
    // Nearest hit first; the innermost of our objects on its path, unless
    // the hit is on the back of a one-sided shape, which is not drawn.
    for (const auto &hit : intersector->getIntersections()) {
        // The normal points away from the eye when its dot product with the ray from the eye is
        // positive.
        const bool fromBehind = hit.getWorldIntersectNormal() * (hit.getWorldIntersectPoint() - eye) > 0;
        // The node path is walked from the leaf up, so the innermost named object wins.
        for (auto node = hit.nodePath.rbegin(); node != hit.nodePath.rend(); ++node) {
            const QString name = QString::fromStdString((*node)->getName());
            const Object *object = name.isEmpty() ? nullptr : d_->Find(name);
            if (!object)
                continue;
            if (!(object->oneSided && fromBehind))
                return name;
            // A back hit ends this path without trying outer objects. The next, farther hit is
            // tried, so what is behind the one-sided shape can be picked.
            break;
        }
    }
    return {};
}

QImage SceneView::Render(QSize size)
{
    if (!available_ || !isVisible())
        return {};
    const double ratio = devicePixelRatioF();
    const QSize viewSize = this->size() * ratio;
    // An empty size or the view's own device size is taken as the view's size.
    const bool ownSize = size.isEmpty() || size == viewSize;
    // Grabbing draws the view, making its context first if need be.
    if (ownSize || !d_->initialized) {
        // Grabbing runs initializeGL when needed, which can find no context, so availability and
        // the window are checked again after it.
        QImage picture = grabFramebuffer();
        if (!available_ || !d_->window)
            return {};
        if (ownSize)
            return picture;
    }
    makeCurrent();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    // The picture is drawn into an offscreen framebuffer with combined depth and stencil, at
    // `size` in pixels.
    QOpenGLFramebufferObject target(size, format);
    QImage picture;
    if (target.isValid() && target.bind()) {
        // The viewer's drawing is sent to that framebuffer. paintGL sets the widget's own
        // framebuffer again on every paint, so it is not restored here.
        d_->window->setDefaultFboId(target.handle());
        // The ratio is the picture height over the widget's logical height, so overlay texts grow
        // with the picture. For a view 300 tall and a picture 1200 tall the ratio is 4; max guards
        // a zero height.
        d_->ApplySize(size, double(size.height()) / std::max(1, height()));
        d_->viewer->frame(clock_.Now());
        picture = target.toImage();
        target.release();
        // The view's own device size and ratio are put back for the next on-screen frame.
        d_->ApplySize(viewSize, ratio);
    }
    doneCurrent();
    return picture;
}

void SceneView::initializeGL()
{
    QOpenGLContext *gl = context();
    if (!gl || !gl->isValid()) {
        available_ = false;
        // The signal is queued, so it reaches its receivers from the event loop after initializeGL
        // returns.
        QMetaObject::invokeMethod(this, &SceneView::openGLMissing, Qt::QueuedConnection);
        return;
    }
    // A new context (the view moved to another window) gets a window of
    // its own in the viewer: nothing of the old context is taken for it.
    if (!d_->window)
        d_->AttachWindow(size() * devicePixelRatioF(), devicePixelRatioF());
    d_->initialized = true;
    // A handler left on an earlier context is dropped before connecting to this one.
    disconnect(d_->contextEnds);
    // When the context goes, the viewer window is detached with that context current, which leaves
    // the window unset for the next initializeGL.
    d_->contextEnds = connect(gl, &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        d_->DetachWindow();
        doneCurrent();
    });
}

void SceneView::resizeGL(int w, int h)
{
    const double ratio = devicePixelRatioF();
    // Sizes go to the viewer in device pixels. resized lets callers place overlay texts again.
    d_->ApplySize(QSize(w, h) * ratio, ratio);
    emit resized();
}

void SceneView::paintGL()
{
    // Nothing is drawn before a context and window exist, or after OpenGL was found missing.
    if (!available_ || !d_->initialized || !d_->window)
        return;
    // The widget draws into a framebuffer object of its own, so its id is read again on every
    // paint.
    d_->window->setDefaultFboId(defaultFramebufferObject());
    d_->viewer->frame(clock_.Now());
}

void SceneView::mousePressEvent(QMouseEvent *event)
{
    // Every press is reported, with "" when nothing is hit, along with the button.
    emit picked(Pick(event->position().toPoint()), event->button());
    event->accept();
}

void SceneView::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked(Pick(event->position().toPoint()));
    event->accept();
}

} // namespace scene3d
