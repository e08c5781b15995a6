// The web pop-up. There is no web view on the desktop: after the first requested address the page
// reports that it cannot be loaded (web=error, the default), or, with web=script:<a>,<b>,..., it
// "loads" and then asks for each listed address, one per frame. Only http and https pages load.
#include <optional>
#include <sstream>

#include "engine/engine.h"
#include "engine/services_internal.h"

namespace eng {

namespace {

constexpr int kErrorUnsupportedScheme = -10;
constexpr int kErrorCannotLoad = -2;

bool isWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// The open page. Outside the stand-in: a nested class with member initialisers is not yet
// default-constructible inside its enclosing class, which std::optional checks (clang rejects it).
struct Page {
    std::shared_ptr<Callback<UrlRequestListener>> listener;
    std::vector<UrlRequestEvent> pending;
    bool posted = false;
    std::shared_ptr<Group> view;
};

class WebStandIn final : public Part<WebPopup> {
public:
    explicit WebStandIn(Hub& hub) : hub_(hub) {
        const std::string opt = hub.option("web", "error");
        if (opt.rfind("script:", 0) == 0) {
            script_ = std::vector<std::string>{};
            std::stringstream in(opt.substr(7));
            for (std::string a; std::getline(in, a, ',');)
                if (!a.empty()) script_->push_back(a);
        }
    }

    Handle show(double x, double y, double w, double h, const std::string& url, UrlRequestListener listener) override {
        if (page_) closePage("replaced");
        hub_.trace("web.show", {{"x", x}, {"y", y}, {"w", w}, {"h", h}, {"url", url}});
        page_.emplace();
        page_->listener = makeCallback(std::move(listener));
        page_->pending.push_back({url, 0, ""});
        if (!isWebAddress(url))
            page_->pending.push_back({url, kErrorUnsupportedScheme, "only http and https pages can be shown"});
        else if (!script_)
            page_->pending.push_back({url, kErrorCannotLoad, "the page cannot be loaded: no web view here"});
        else
            for (const auto& a : *script_) page_->pending.push_back({a, 0, ""});
        if (Group* overlay = hub_.overlay()) {
            page_->view = newGroup(overlay);
            page_->view->name = "webpopup";
            auto r = newRect(page_->view.get(), x + w / 2, y + h / 2, w, h);
            r->fill.color = {1, 1, 1, 1};
            r->addTouchListener([](const TouchEvent&) { return true; });
            auto t = newText(page_->view.get(), url, x + w / 2, y + h / 2, 11, false, w - 20);
            t->fill.color = {0.3, 0.3, 0.3, 1};
        }
        return handleOf(page_->listener);
    }

    void close() override {
        if (page_) closePage("closed");
    }
    bool isOpen() const override { return page_.has_value(); }

    void tick() override {
        if (!page_) return;
        // A page whose listener was cancelled (its scene is gone) closes: nobody would ever close it,
        // and it would stay over the next scene taking its touches.
        if (page_->listener->cancelled) return closePage("cancelled");
        if (page_->pending.empty() || page_->posted) return;
        // One request a frame, heard at this update's delivery.
        page_->posted = true;
        UrlRequestEvent e = page_->pending.front();
        page_->pending.erase(page_->pending.begin());
        const long serial = serial_;
        hub_.post([this, e, serial] {
            if (!page_ || serial != serial_) return;  // closed or replaced meanwhile
            page_->posted = false;
            TraceFields f{{"url", e.url}};
            if (e.errorCode) {
                f.push_back({"errorCode", e.errorCode});
                f.push_back({"errorMessage", e.errorMessage});
            }
            hub_.trace("web.event", f);
            auto cb = page_->listener;
            const bool goOn = cb->call(e);
            if (!goOn && page_ && serial == serial_) closePage("listener");
        });
    }

private:
    void closePage(const char* why) {
        hub_.trace("web.close", {{"reason", why}});
        if (page_->view) page_->view->removeSelf();
        page_.reset();
        ++serial_;
    }

    Hub& hub_;
    std::optional<std::vector<std::string>> script_;
    std::optional<Page> page_;
    long serial_ = 0;
};

}  // namespace

std::unique_ptr<Part<WebPopup>> makeWeb(Hub& hub) { return std::make_unique<WebStandIn>(hub); }

}  // namespace eng
