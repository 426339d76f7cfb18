/*
 * Maps request paths to handlers and carries a request through decoding, the token check, the
 * handler and the encoding of the reply. The route table marks the paths that need an account, and
 * Dispatch reads that mark to decide whether the token is checked before the handler runs.
 * Exceptions derived from std::exception that a handler throws become answers in Dispatch, so
 * Handle still has a reply to encode.
 */
#include "backend/Router.h"

#include "backend/Fields.h"

namespace backend {

Router::Router(Context& context, const Envelope& envelope)
    : c_(context), envelope_(envelope), accounts_(context), reset_(context), wallet_(context), pay_(context) {
  auto open = [](auto handler) { return Route{false, handler}; };
  auto bound = [](auto handler) { return Route{true, handler}; };
  // The lambdas hold references to this Router's own members, so the table is valid only while
  // this object lives; a copy of the table would still call into this one.
  auto& a = accounts_;
  auto& r = reset_;
  auto& w = wallet_;
  auto& p = pay_;
  const std::string sys = "/hpay/sys/";
  const std::string coin = "/ss-apis/acct/v1.0/extra_user/";
  const std::string reward = "/hpay/reward/";
  routes_ = {
      {sys + "register", open([&a](const Call& call) { return a.Register(call); })},
      {sys + "login", open([&a](const Call& call) { return a.Login(call); })},
      {sys + "logout", bound([&a](const Call& call) { return a.Logout(call); })},
      {sys + "token/refresh", bound([&a](const Call& call) { return a.RefreshToken(call); })},
      {sys + "password/reset", open([&r](const Call& call) { return r.Reset(call); })},
      {sys + "password/find", open([&r](const Call& call) { return r.SendCode(call); })},
      {sys + "vistorLogin", open([&a](const Call& call) { return a.VisitorLogin(call); })},
      {coin + "get_coin", bound([&w](const Call& call) { return w.GetCoin(call); })},
      {coin + "add_coin", bound([&w](const Call& call) { return w.AddCoin(call); })},
      {"/hpay/config", bound([&p](const Call& call) { return p.Config(call); })},
      {"/hpay/link", bound([&p](const Call& call) { return p.Link(call); })},
      {reward + "list", bound([&p](const Call& call) { return p.RewardList(call); })},
      {reward + "claim", bound([&p](const Call& call) { return p.Claim(call); })},
      {reward + "list_history", bound([&p](const Call& call) { return p.History(call); })},
      {sys + "del", bound([&a](const Call& call) { return a.Delete(call); })},
      {sys + "sync/data/upload", bound([&w](const Call& call) { return w.Upload(call); })},
      {sys + "sync/data/load", bound([&w](const Call& call) { return w.Load(call); })},
      {sys + "hpay/web/reward/list_history", bound([&p](const Call& call) { return p.History(call); })},
  };
}

Outgoing Router::Handle(const Incoming& request) {
  // at() throws std::out_of_range for an unknown path, outside the try block of Dispatch, so
  // callers must ask Knows first.
  const Route& route = routes_.at(request.path);
  Json record;
  if (request.envelope) {
    auto opened = envelope_.Open(request.headers, request.body, request.nowMs, c_.options.envelopeWindowMs);
    if (auto* refusal = std::get_if<Refusal>(&opened))
      return Encode(Answer::Refuse(refusal->code, refusal->message), true, request.nowMs);
    record = Json::parse(std::get<std::string>(opened), nullptr, false);
    // The envelope carries the parameter map itself; a wrapped record is taken as well.
    if (record.is_object() && record.contains("requestData") && record["requestData"].is_object())
      record = Json(record["requestData"]);
  } else {
    Json wrapper = Json::parse(request.body, nullptr, false);
    // Without a wrapper or its requestData, record stays null and ends in the same refusal as a
    // requestData that is not an object.
    if (wrapper.is_object() && wrapper.contains("requestData")) record = wrapper["requestData"];
  }
  if (!record.is_object())
    return Encode(Answer::Refuse(ResultCode::BadRequest, "request record missing or not an object"), request.envelope,
                  request.nowMs);
  return Encode(Dispatch(route, record, request), request.envelope, request.nowMs);
}

Answer Router::Dispatch(const Route& route, const Json& record, const Incoming& request) {
  try {
    // The account id stays 0 on open routes, so their handlers must not use it.
    Call call{record, request.token, request.nowMs, 0};
    if (route.accountBound) {
      auto named = NamedAccountId(record);
      Answer check = c_.tokens.Check(request.token, named, request.nowMs);
      if (!check.ok()) return check;
      // This relies on Check refusing a request that names no account, since an empty optional
      // must not be dereferenced.
      call.accountId = *named;
    }
    return route.handler(call);
  } catch (const BadField& error) {
    // BadField derives from std::runtime_error, so its handler must stand before the one for
    // std::exception, or a client's mistake would be logged and answered as a server error.
    return Answer::Refuse(ResultCode::BadRequest, error.what());
  } catch (const StorageError& error) {
    c_.log(std::string("storage failed on ") + request.path + ": " + error.what());
    return Answer::Refuse(ResultCode::ServerError, "storage unavailable");
  } catch (const std::exception& error) {
    c_.log(std::string("request failed on ") + request.path + ": " + error.what());
    return Answer::Refuse(ResultCode::ServerError, "server error");
  }
}

Outgoing Router::Encode(const Answer& answer, bool envelope, int64_t nowMs) const {
  Json reply = Json::object();
  if (envelope) {
    // Only a successful answer is sealed. A refusal carries an empty text here, so the reader must
    // look at code before decrypting data.
    reply["data"] = answer.ok() ? envelope_.Seal(answer.data.dump()) : "";
    reply["code"] = ToInt(answer.code);
    reply["message"] = answer.message;
    reply["description"] = "";
    reply["timestamp"] = nowMs;
  } else {
    reply["data"] = answer.data;
    reply["code"] = ToInt(answer.code);
    reply["description"] = "";
    reply["message"] = answer.message;
    reply["timestamp"] = nowMs;
    // Only plain replies carry goldCoin, and it is 0 when the handler set none.
    reply["goldCoin"] = answer.goldCoin.value_or(0);
  }
  return Outgoing{reply.dump(), answer.code};
}

}  // namespace backend
