-- wrk script: POST the log-in address with one account's credentials; counts replies whose
-- result code is not 200 (the protocol answers HTTP 200 with the result in the body).
local email = os.getenv("BK_LOGIN_EMAIL")
local password = os.getenv("BK_LOGIN_PASSWORD")
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.body = '{"requestData":{"email":"' .. email .. '","password":"' .. password .. '","phone":""},' ..
           '"request_data":"","sign":"","timestamp":0}'

local threads = {}
function setup(thread)
  table.insert(threads, thread)
end

function init()
  refused = 0
end

function response(status, headers, body)
  if status ~= 200 or not string.find(body, '"code":200,', 1, true) then
    refused = refused + 1
  end
end

function done(summary, latency, requests)
  local total = 0
  for _, thread in ipairs(threads) do total = total + thread:get("refused") end
  io.write(string.format("result: requests=%d seconds=%.1f rps=%.1f p50=%.2fms p90=%.2fms p99=%.2fms " ..
                         "max=%.2fms socket_errors=%d non200_replies=%d\n",
                         summary.requests, summary.duration / 1e6, summary.requests / (summary.duration / 1e6),
                         latency:percentile(50) / 1000, latency:percentile(90) / 1000,
                         latency:percentile(99) / 1000, latency.max / 1000,
                         summary.errors.connect + summary.errors.read + summary.errors.write +
                         summary.errors.timeout, summary.errors.status + total))
end
