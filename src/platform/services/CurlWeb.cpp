/*
 * Runs HTTP downloads and bare TCP connects on one background thread around a curl multi handle.
 * get and connect check the address, pack a Job with the WebRequest to complete, and submit queues
 * it and wakes the thread. The thread turns jobs into transfers, drives them together and
 * completes each request when its transfer ends, so completion normally happens on that thread.
 * The queue and the stop flag are shared under the mutex, the in-flight count is atomic, and the
 * map of running transfers belongs to the thread alone.
 */
#include "platform/services/CurlWeb.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/services/Shell.h"

namespace plat {
namespace {

// Global setup must come before other curl calls. call_once lets several clients be built, even on
// different threads, with one setup between them.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Job {
    std::string url;
    bool connectOnly = false;
    int connectTimeoutMs = 0;
    int totalTimeoutMs = 0;
    std::size_t maxBytes = 0;
    WebRequest request;
};

// curl keeps raw pointers to this object and to errbuf while the transfer runs, so it must not
// move in memory; that is why it is held by unique_ptr. errbuf starts zeroed so cause can tell
// whether curl wrote a message.
struct Transfer {
    Job job;
    std::vector<std::uint8_t> body;
    bool overCap = false;
    char errbuf[CURL_ERROR_SIZE] = {};
};

std::size_t onBody(char* data, std::size_t size, std::size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t bytes = size * n;
    // With a limit of 1000 and 900 bytes held, a chunk of 200 gives 1100 and is refused whole; a
    // body of exactly 1000 passes.
    if (t->body.size() + bytes > t->job.maxBytes) {
        t->overCap = true;
        // Any count other than bytes makes curl stop with a general write error, so overCap
        // records the real reason for cause.
        return 0;  // aborts the transfer
    }
    t->body.insert(t->body.end(), data, data + bytes);
    return bytes;
}

std::string cause(CURLcode code, const Transfer& t) {
    std::string detail = t.errbuf[0] ? std::string(t.errbuf) : std::string(curl_easy_strerror(code));
    // Tested before the switch because a body stopped by onBody arrives as a write error.
    // CURLE_FILESIZE_EXCEEDED is curl's own refusal under the size option set in start.
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED)
        return "the body is over the " + std::to_string(t.job.maxBytes) + "-byte limit";
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return "timed out (" + detail + ")";
        case CURLE_PARTIAL_FILE: return "the body was cut short (" + detail + ")";
        case CURLE_UNSUPPORTED_PROTOCOL: return "refused: only http and https addresses are fetched (" + detail + ")";
        case CURLE_PEER_FAILED_VERIFICATION: return "the server's certificate did not verify (" + detail + ")";
        default: return detail;
    }
}

}  // namespace

struct CurlWeb::Worker {
    std::mutex mutex;
    std::deque<Job> incoming;
    bool stopping = false;
    std::atomic<int> active{0};
    CURLM* multi = nullptr;
    std::thread thread;

    Worker() {
        initCurlOnce();
        multi = curl_multi_init();
    }

    // The thread is told to stop and woken so that it need not sit out its poll. After the join
    // nothing else touches incoming, so it is read without the lock. The multi handle goes last,
    // once run has removed its easy handles.
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        if (thread.joinable()) {
            curl_multi_wakeup(multi);
            thread.join();
        }
        // Jobs that never started.
        for (Job& j : incoming) fail(j, "cancelled: the web client was shut down");
        curl_multi_cleanup(multi);
    }

    // Completes the request with an error but leaves active alone; start and run lower it
    // themselves after calling this.
    void fail(Job& j, std::string why) {
        WebResponse r;
        r.error = j.url + ": " + why;
        j.request.complete(std::move(r));
    }

    void submit(Job job) {
        // Counted before the job is queued, so inFlight includes waiting jobs and the thread
        // cannot lower the count first.
        active.fetch_add(1);
        std::lock_guard lock(mutex);
        incoming.push_back(std::move(job));
        // The thread starts with the first job, so a client that fetches nothing has none.
        // Checking under the lock keeps two callers from both starting one.
        if (!thread.joinable()) thread = std::thread([this] { run(); });
        curl_multi_wakeup(multi);
    }

    void start(std::map<CURL*, std::unique_ptr<Transfer>>& running, Job job) {
        auto t = std::make_unique<Transfer>();
        t->job = std::move(job);
        CURL* e = curl_easy_init();
        if (!e) {
            fail(t->job, "cannot start a transfer");
            active.fetch_sub(1);
            return;
        }
        // Refers to the job inside the Transfer, since the parameter has been moved from.
        const Job& j = t->job;
        curl_easy_setopt(e, CURLOPT_URL, j.url.c_str());
        // Keeps curl from using signals for timeouts, which would not suit a program with several
        // threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // get checks the first address only; redirect targets are chosen by the server, so curl
        // has to apply the same limit to them.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        // 2 asks that the certificate name match the host; verifying the chain alone would accept
        // a valid certificate for another host.
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(j.connectTimeoutMs));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(j.totalTimeoutMs));
        // Local addresses are reached directly even when the environment names a proxy.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (j.connectOnly) {
            // curl stops once connected and sends no request, so this branch needs no body
            // callback or size limit.
            curl_easy_setopt(e, CURLOPT_CONNECT_ONLY, 1L);
        } else {
            curl_easy_setopt(e, CURLOPT_USERAGENT, "groundbreak/1");
            curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
            // Lets curl refuse early when the announced length is too large; onBody counts the
            // bytes for servers that announce none.
            curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(j.maxBytes));
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
            curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        }
        curl_multi_add_handle(multi, e);
        running.emplace(e, std::move(t));
    }

    // Must run while the easy handle is still alive, because the status and connect time are read
    // from it.
    void finish(CURL* e, CURLcode code, Transfer& t) {
        WebResponse r;
        long status = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
        if (code != CURLE_OK) {
            // The connect-only case has to precede the status test: with no HTTP exchange the
            // status is 0, which would count as a failure.
            r.error = t.job.url + ": " + cause(code, t);
        } else if (t.job.connectOnly) {
            curl_off_t us = 0;
            curl_easy_getinfo(e, CURLINFO_CONNECT_TIME_T, &us);
            r.ok = true;
            // curl reports microseconds, so 25000 becomes 0.025 seconds.
            r.connectSeconds = static_cast<double>(us) / 1e6;
        } else if (status < 200 || status > 299) {
            r.error = t.job.url + ": HTTP " + std::to_string(status);
        } else {
            r.ok = true;
            r.bytes = std::move(t.body);
        }
        // The request is completed before the count drops, so a transfer no longer counted by
        // inFlight has already delivered its result.
        t.job.request.complete(std::move(r));
        active.fetch_sub(1);
    }

    void run() {
        std::map<CURL*, std::unique_ptr<Transfer>> running;
        for (;;) {
            std::deque<Job> fresh;
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                // The swap empties the queue in one short step, so submit never waits for network
                // work.
                fresh.swap(incoming);
            }
            for (Job& j : fresh) start(running, std::move(j));
            int still = 0;
            curl_multi_perform(multi, &still);
            int left = 0;
            while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
                if (m->msg != CURLMSG_DONE) continue;
                CURL* e = m->easy_handle;
                // The result is copied out now because removing the handle below invalidates the
                // message m points to.
                CURLcode code = m->data.result;
                auto it = running.find(e);
                if (it != running.end()) finish(e, code, *it->second);
                curl_multi_remove_handle(multi, e);
                curl_easy_cleanup(e);
                // The Transfer is freed last, after the easy handle that points into it is gone.
                if (it != running.end()) running.erase(it);
            }
            // Sleeps until a socket is ready, a wakeup comes or a second passes. A wakeup sent
            // before the call still ends it, so a job queued just after the swap is not left
            // waiting.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Reached on stopping: unfinished transfers are cancelled here, while jobs still in the
        // queue are left to the destructor.
        for (auto& [e, t] : running) {
            curl_multi_remove_handle(multi, e);
            curl_easy_cleanup(e);
            fail(t->job, "cancelled: the web client was shut down");
            active.fetch_sub(1);
        }
    }
};

CurlWeb::CurlWeb(WebLimits limits) : limits_(limits), worker_(std::make_unique<Worker>()) {}

// Defined here because unique_ptr needs the complete Worker type to delete it.
CurlWeb::~CurlWeb() = default;

WebRequest CurlWeb::get(std::string url) {
    if (!isOpenableUrl(url)) {
        WebResponse r;
        r.error = url + ": refused: only http and https addresses are fetched";
        return WebRequest::finished(std::move(r));
    }
    Job j;
    j.url = std::move(url);
    j.connectTimeoutMs = limits_.connectTimeoutMs;
    j.totalTimeoutMs = limits_.totalTimeoutMs;
    j.maxBytes = limits_.maxBytes;
    // Copied before the job is moved away; the caller holds this copy while the job's own is
    // completed later.
    WebRequest q = j.request;
    worker_->submit(std::move(j));
    return q;
}

WebRequest CurlWeb::connect(std::string hostPort, int timeoutMs) {
    // A host and a port only: nothing that could turn into a path or another scheme.
    auto colon = hostPort.rfind(':');
    // There must be text on both sides of the last colon. In "host:443" the colon is at 4 and 5 is
    // below the length 8, so it passes; "host:" and ":443" do not.
    bool good = colon != std::string::npos && colon > 0 && colon + 1 < hostPort.size();
    for (char c : hostPort)
        good = good && (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' ||
                        c == ']');
    if (!good) {
        WebResponse r;
        r.error = hostPort + ": expected host:port";
        return WebRequest::finished(std::move(r));
    }
    Job j;
    // curl needs an address with a scheme; plain http keeps it to a TCP connection with no TLS
    // handshake.
    j.url = "http://" + hostPort + "/";
    j.connectOnly = true;
    j.connectTimeoutMs = timeoutMs;
    j.totalTimeoutMs = timeoutMs;
    WebRequest q = j.request;
    worker_->submit(std::move(j));
    return q;
}

int CurlWeb::inFlight() const { return worker_->active.load(); }

}  // namespace plat
